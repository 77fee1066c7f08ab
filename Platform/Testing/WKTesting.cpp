// The test driver of the toolkit model; linked by tests only, never part of the platform library.
#include "WK/Testing.hpp"

#include "WK/Dialog.hpp"
#include "WK/HeadlessState.hpp"
#include "WK/Item.hpp"
#include "XC/LinkText.hpp"

#include <stdexcept>
#include <string>

namespace WK {

namespace {

// Stops a test from clicking what a user could not click. Existence is tested first, so a missing
// item is reported as missing and not as hidden or disabled.
void RequireClickable (const Item& item)
{
	if (!item.Exists ())
		throw std::logic_error ("item " + std::to_string (item.GetIndex ()) + " does not exist");
	if (!item.IsVisible ())
		throw std::logic_error ("item " + std::to_string (item.GetIndex ()) + " is hidden and cannot be clicked");
	if (!item.IsEnabled ())
		throw std::logic_error ("item " + std::to_string (item.GetIndex ()) + " is disabled and cannot be clicked");
}

}

namespace Testing {

void Click (const Item& item)
{
	RequireClickable (item);
	// The panel handles the click within this call, so a test can look at its effects as soon as
	// Click returns.
	item.GetPanel ().ItemClicked (item.GetIndex ());
}

KR::UniString RequestToolTip (const Item& item)
{
	// Only existence is required here, so a test can also ask for the tooltip of a disabled or
	// hidden item.
	if (!item.Exists ())
		throw std::logic_error ("item " + std::to_string (item.GetIndex ()) + " does not exist");
	return item.GetPanel ().ToolTipRequested (item.GetIndex ());
}

void ResizeDialog (Dialog& dialog, short dh, short dv)
{
	dialog.ChangeSize (dh, dv);
}

void ActivateLink (const XC::LinkText& link)
{
	// A link takes the same path as an ordinary item, with the same exceptions when it is missing,
	// hidden or disabled.
	RequireClickable (link);
	link.GetPanel ().ItemClicked (link.GetIndex ());
}

void ChooseNextContextMenuCommand (std::optional<short> command)
{
	// The answer goes to the shared HeadlessState and not to a particular menu or dialog.
	HeadlessState::QueueMenuAnswer (command);
}

void SetMousePosition (const NativePoint& position)
{
	HeadlessState::SetMousePosition (position);
}

const std::vector<ShownContextMenu>& ShownContextMenus ()
{
	return HeadlessState::ShownMenus ();
}

const std::vector<KR::UniString>& ContextHelpAnchors ()
{
	return HeadlessState::ContextHelpAnchors ();
}

void Reset ()
{
	HeadlessState::Reset ();
}

}

}
