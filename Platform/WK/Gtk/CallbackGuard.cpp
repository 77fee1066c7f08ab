/*
 * Writes a warning that joins a place and a message with a colon.
 */
#include "WK/Gtk/CallbackGuard.hpp"

#include "KR/Assert.hpp"

namespace WK::Gtk {

void ReportEscapedException (const char* where, const char* what)
{
	std::string text = std::string (where) + ": " + what;
	KR_WARNING (text.c_str ());
}

}
