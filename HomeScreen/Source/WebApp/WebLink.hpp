#pragma once

#include "KR/UniString.hpp"

namespace HS {

// Opens a link that came from the page (and from the content server behind it) in the system
// browser: white space at both ends is removed, and only an absolute http or https address is
// opened; anything else (file:, javascript:, schemes that start local programs) is ignored.
// Tells whether the browser was asked.
bool OpenWebLink (const KR::UniString& link);

}
