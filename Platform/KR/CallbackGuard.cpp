/*
 * Turns a caught exception into text by rethrowing it, which calls std::terminate outside a catch
 * block, and reports it as a warning.
 */
#include "KR/CallbackGuard.hpp"

#include <exception>

namespace KR {

std::string CurrentExceptionText ()
{
	try {
		throw;
	} catch (const std::exception& error) {
		return error.what ();
	} catch (...) {
		return "unknown exception";
	}
}

void ReportEscapedException (const AssertImpl::Place& place, const char* where, const std::string& what)
{
	AssertImpl::DoWarning (place, std::string (where != nullptr ? where : "") + ": " + what);
}

}
