/*
 * Builds failure statuses that name a path; the form without a reason looks up the system's text
 * and calls the other.
 */
#include "FL/PathError.hpp"

#include <cerrno>
#include <cstring>

namespace FL {

KR::ErrorStatus PathError (const char* what, const Location& location, const std::string& why, int code)
{
	std::string message = std::string (what) + " \"" + location.ToDisplayText ().ToUtf8 () + "\": " + why;
	// Zero becomes EIO, so the code is never zero.
	return KR::ErrorStatus (code != 0 ? code : EIO, KR::UniString (message));
}

KR::ErrorStatus PathError (const char* what, const Location& location, int errorNumber)
{
	return PathError (what, location, std::strerror (errorNumber), errorNumber);
}

}
