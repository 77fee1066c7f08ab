/*
 * Drives the model without a screen. Test calls queue menu answers, place the mouse and click
 * items, while the HeadlessState functions hand those inputs out and record the menus and help
 * anchors that came up. Both sides share one static State, which has no lock and outlives a single
 * test, so a test that skips Reset sees what an earlier one left.
 */
#include "WK/Testing.hpp"

#include "WK/Dialog.hpp"
#include "WK/HeadlessState.hpp"
#include "WK/Item.hpp"
#include "XC/LinkText.hpp"

#include <deque>
#include <stdexcept>
#include <string>

namespace WK {

namespace {

struct State {
	std::deque<std::optional<short>> menuAnswers;
	NativePoint mousePosition;
	std::vector<Testing::ShownContextMenu> shownMenus;
	std::vector<KR::UniString> helpAnchors;
};

State& TheState ()
{
	static State state;
	return state;
}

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

namespace HeadlessState {

// The outer optional tells whether an answer was queued, the inner one what it was: an empty
// result means an empty queue, a contained nullopt means the test asked for a dismissal. Answers
// are used up in the order queued.
std::optional<std::optional<short>> TakeMenuAnswer ()
{
	State& state = TheState ();
	if (state.menuAnswers.empty ())
		return std::nullopt;
	std::optional<short> answer = state.menuAnswers.front ();
	state.menuAnswers.pop_front ();
	return answer;
}

void RecordShownMenu (Testing::ShownContextMenu menu)
{
	TheState ().shownMenus.push_back (std::move (menu));
}

NativePoint MousePosition ()
{
	return TheState ().mousePosition;
}

void RecordContextHelp (const KR::UniString& anchor)
{
	// Only the latest are kept: a host without a help viewer may run for a long time.
	constexpr std::size_t kept = 64;
	std::vector<KR::UniString>& anchors = TheState ().helpAnchors;
	// Makes room before adding: with 64 anchors, 64 - 64 + 1 = 1 is dropped from the front, and
	// the push brings the count back to 64.
	if (anchors.size () >= kept)
		anchors.erase (anchors.begin (), anchors.begin () + static_cast<std::ptrdiff_t> (anchors.size () - kept + 1));
	anchors.push_back (anchor);
}

}

namespace Testing {

void Click (const Item& item)
{
	RequireClickable (item);
	item.GetPanel ().ItemClicked (item.GetIndex ());
}

KR::UniString RequestToolTip (const Item& item)
{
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
	RequireClickable (link);
	link.GetPanel ().ItemClicked (link.GetIndex ());
}

void ChooseNextContextMenuCommand (std::optional<short> command)
{
	TheState ().menuAnswers.push_back (command);
}

void SetMousePosition (const NativePoint& position)
{
	TheState ().mousePosition = position;
}

const std::vector<ShownContextMenu>& ShownContextMenus ()
{
	return TheState ().shownMenus;
}

const std::vector<KR::UniString>& ContextHelpAnchors ()
{
	return TheState ().helpAnchors;
}

void Reset ()
{
	// Assigns over the static object, so references from the getters stay valid but now see empty
	// lists.
	TheState () = State ();
}

}

}
