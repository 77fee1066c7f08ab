#pragma once

#include "KR/UniString.hpp"
#include "WK/Icon.hpp"
#include "WK/NativePoint.hpp"

#include <optional>
#include <vector>

namespace XC {
class LinkText;
}

namespace WK {

class Dialog;
class Item;

// The test driver: user actions that enter the model through the same functions as the
// desktop backend's signals, and what the model showed that needs no screen.
namespace Testing {

// A click on a visible, enabled item (throws std::logic_error for a hidden or disabled one,
// which no user can click).
void Click (const Item& item);
// The tool-tip text shown for the item.
KR::UniString RequestToolTip (const Item& item);
void ResizeDialog (Dialog& dialog, short dh, short dv);
void ActivateLink (const XC::LinkText& link);

// The answer to the next context menu: a command number, or none to dismiss it. Without an
// answer a menu is dismissed.
void ChooseNextContextMenuCommand (std::optional<short> command);
void SetMousePosition (const NativePoint& position);

struct ShownMenuEntry {
	short command;
	KR::UniString text;
	std::optional<Icon> icon;
	bool enabled;
};

struct ShownContextMenu {
	KR::UniString title;
	NativePoint position;
	std::vector<ShownMenuEntry> entries;
	std::optional<short> chosen;
};

// Every context menu displayed, in order.
const std::vector<ShownContextMenu>& ShownContextMenus ();
// The latest anchors (up to 64) the default context-help handler was asked to open, in order.
const std::vector<KR::UniString>& ContextHelpAnchors ();
// Forgets menus, anchors, queued answers and the mouse position.
void Reset ();

}

}
