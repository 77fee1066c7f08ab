/*
 * Reads icons and texts from the resource module that HomeScreenDialogDecorator supplies, so both
 * lookups name that module explicitly.
 */
#include "ContentEntries/ModuleResources.hpp"

#include "LD/Resources.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"

namespace HS {

WK::Icon ModuleIcon (int iconId)
{
	return WK::Icon (UI::HomeScreenDialogDecorator::GetLibResModule (), iconId);
}

KR::UniString ModuleString (int listId, int index)
{
	return LDGetIndString (listId, index, UI::HomeScreenDialogDecorator::GetLibResModule (), 0);
}

}
