#pragma once

#include "HomeScreenExport.hpp"
#include "Model/EntryId.hpp"

namespace WK {
class Dialog;
}

namespace HS {
class HomeScreen;
}

namespace HS::UI {

// What the host hands the decorator: the dialog to dress, the model to show and the entry to
// show first. Holds references: the host keeps the dialog and the model alive meanwhile.
class HS_EXPORT HomeScreenDialogContext final {
public:
	HomeScreenDialogContext (WK::Dialog& dialog, HS::HomeScreen& homeScreen, const EntryId& startingPageId);

	WK::Dialog& Dialog () const { return *dialog; }
	HS::HomeScreen& HomeScreen () const { return *homeScreen; }
	const EntryId& StartingPageId () const { return startingPageId; }

private:
	WK::Dialog* dialog;
	HS::HomeScreen* homeScreen;
	EntryId startingPageId;
};

}
