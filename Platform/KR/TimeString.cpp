#include "KR/TimeString.hpp"

#include <glib.h>

#include <memory>

KR::UniString TMGetTimeString (KR::Int32 time, int format)
{
	std::unique_ptr<GDateTime, decltype (&g_date_time_unref)> local (g_date_time_new_from_unix_local (time),
																	 g_date_time_unref);
	if (!local)
		return {};
	const char* pattern = format == 1 ? "%Y-%m-%d" : format == 2 ? "%H:%M" : "%Y-%m-%d %H:%M";
	std::unique_ptr<gchar, decltype (&g_free)> text (g_date_time_format (local.get (), pattern), g_free);
	return text ? KR::UniString (text.get ()) : KR::UniString ();
}
