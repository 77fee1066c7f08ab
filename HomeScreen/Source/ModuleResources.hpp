#pragma once

#include "KR/UniString.hpp"
#include "WK/Icon.hpp"

namespace HS {

// The handle under which the module's resources were registered when the library was loaded
// (what HS::UI::HomeScreenDialogDecorator::GetLibResModule () gives the host).
long long LibResModule ();

// The module's own icon of that id; every call builds a new value.
WK::Icon ModuleIcon (int iconId);
// A text of the module's own string lists (1-based index), read afresh on every call.
KR::UniString ModuleString (int listId, int index);

}
