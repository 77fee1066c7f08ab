#pragma once

#include <exception>
#include <string>
#include <type_traits>

namespace WK::Gtk {

// Logs an exception that reached a boundary into GTK's main loop.
void ReportEscapedException (const char* where, const char* what);

// Runs a GTK callback's body so that no exception escapes into the main loop: an exception is
// logged and the fallback result returned instead.
template <class Body, class Result = std::invoke_result_t<Body>>
Result Guarded (const char* where, Body&& body, Result fallback = Result ())
{
	try {
		return body ();
	} catch (const std::exception& error) {
		ReportEscapedException (where, error.what ());
	} catch (...) {
		ReportEscapedException (where, "unknown exception");
	}
	return fallback;
}

template <class Body> void GuardedVoid (const char* where, Body&& body)
{
	try {
		body ();
	} catch (const std::exception& error) {
		ReportEscapedException (where, error.what ());
	} catch (...) {
		ReportEscapedException (where, "unknown exception");
	}
}

}
