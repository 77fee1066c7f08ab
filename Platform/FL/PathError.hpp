#pragma once

#include "FL/Location.hpp"
#include "KR/ErrorStatus.hpp"

#include <string>

namespace FL {

// A failure that names the path: `<what> "<path>": <why>`, with the code (EIO for none).
KR::ErrorStatus PathError (const char* what, const Location& location, const std::string& why, int code);
// The same, with the system's text for the error number as the reason.
KR::ErrorStatus PathError (const char* what, const Location& location, int errorNumber);

}
