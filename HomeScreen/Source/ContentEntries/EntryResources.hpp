#pragma once

#include "KR/UniString.hpp"
#include "WK/Icon.hpp"

namespace HS {

// The module's own icon of that id.
WK::Icon ModuleIcon (int iconId);
// A text of the module's own string lists (1-based index).
KR::UniString ModuleString (int listId, int index);

}
