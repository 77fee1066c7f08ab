/*
 * Holds one process-wide state that stands in for a screen: the driver's side queues answers and
 * sets the mouse, the model's side takes answers and records what it showed. Menu answers are used
 * first in, first out.
 */
#include "WK/HeadlessState.hpp"

#include <cstddef>
#include <deque>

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
	// Built on first use, so it exists for whichever caller comes first.
	static State state;
	return state;
}

}

namespace HeadlessState {

std::optional<std::optional<short>> TakeMenuAnswer ()
{
	State& state = TheState ();
	if (state.menuAnswers.empty ())
		return std::nullopt;
	std::optional<short> answer = state.menuAnswers.front ();
	state.menuAnswers.pop_front ();
	// The outer optional says that an answer was queued, the inner one is the answer itself. A
	// queued empty answer therefore comes back as a filled outer optional, distinct from an empty
	// queue.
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
	// Makes room before the push: with 64 anchors stored, 64 - 64 + 1 = 1 is erased, and the push
	// brings the count back to 64.
	if (anchors.size () >= kept)
		anchors.erase (anchors.begin (), anchors.begin () + static_cast<std::ptrdiff_t> (anchors.size () - kept + 1));
	anchors.push_back (anchor);
}

void QueueMenuAnswer (std::optional<short> answer)
{
	TheState ().menuAnswers.push_back (answer);
}

void SetMousePosition (const NativePoint& position)
{
	TheState ().mousePosition = position;
}

const std::vector<Testing::ShownContextMenu>& ShownMenus ()
{
	return TheState ().shownMenus;
}

const std::vector<KR::UniString>& ContextHelpAnchors ()
{
	return TheState ().helpAnchors;
}

void Reset ()
{
	// Assigns into the same object, so references handed out earlier to the lists stay valid but
	// now see them empty.
	TheState () = State ();
}

}

}
