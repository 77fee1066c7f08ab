/*
 * Keeps the dialog and the model by address, but the starting id as its own copy.
 */
#include "UserInterface/HomeScreenDialogContext.hpp"

namespace HS::UI {

HomeScreenDialogContext::HomeScreenDialogContext (WK::Dialog& dialog, HS::HomeScreen& homeScreen,
												  const EntryId& startingPageId) :
	dialog (&dialog),
	homeScreen (&homeScreen), startingPageId (startingPageId)
{
}

}
