/*
 * Formats Unix seconds as local time through GLib, with an empty text when GLib fails.
 */
#include "KR/TimeString.hpp"

#include "KR/GLibHandles.hpp"

KR::UniString TMGetTimeString (KR::Int32 time, int format)
{
	KR::GDateTimeHandle local (g_date_time_new_from_unix_local (time));
	if (!local)
		return {};
	// Any other format gives date and time.
	const char* pattern = format == 1 ? "%Y-%m-%d" : format == 2 ? "%H:%M" : "%Y-%m-%d %H:%M";
	KR::GCharHandle text (g_date_time_format (local.Get (), pattern));
	return text ? KR::UniString (text.Get ()) : KR::UniString ();
}
