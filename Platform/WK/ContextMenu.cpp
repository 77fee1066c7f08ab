/*
 * Displays a context menu and turns the answer into a command event. An answer queued in the
 * headless state wins over the presenter; either way it must name an enabled entry of the menu.
 * The mouse position comes from the presenter too, or from the headless state without one.
 */
#include "WK/ContextMenu.hpp"

#include "WK/HeadlessState.hpp"
#include "WK/MousePosData.hpp"
#include "WK/Presenter.hpp"

#include <algorithm>

namespace WK {

const CommandDescriptor* ContextMenu::FindEnabled (const Command& command) const
{
	auto it =
		std::find_if (enabledCommands.begin (), enabledCommands.end (), [&] (const CommandDescriptor* descriptor) {
			return descriptor != nullptr && descriptor->GetCommand () == command;
		});
	return it != enabledCommands.end () ? *it : nullptr;
}

std::unique_ptr<CommandEvent> ContextMenu::Display (const NativePoint& position, bool /*keepOpenAfterCommand*/)
{
	std::optional<short> chosen;
	Presenter* presenter = GetPresenter ();
	// The outer optional tells whether an answer was queued, the inner one whether it picks a
	// command: a queued empty answer dismisses the menu without asking the presenter.
	if (std::optional<std::optional<short>> queued = HeadlessState::TakeMenuAnswer ())
		chosen = *queued;
	else if (presenter != nullptr)
		chosen = presenter->DisplayContextMenu (*this, position);

	// Only an entry of this menu whose command is enabled can be chosen.
	bool offered =
		chosen && std::any_of (menu.GetItems ().begin (), menu.GetItems ().end (), [&] (const MenuSimpleItem& item) {
			return item.GetCommand ().GetNumber () == *chosen && FindEnabled (item.GetCommand ()) != nullptr;
		});
	if (!offered)
		chosen.reset ();

	// Recorded after the check above, so a refused number appears as no choice.
	if (presenter == nullptr) {
		Testing::ShownContextMenu shown {title, position, {}, chosen};
		for (const MenuSimpleItem& item : menu.GetItems ()) {
			const CommandDescriptor* descriptor = FindEnabled (item.GetCommand ());
			shown.entries.push_back (
				{item.GetCommand ().GetNumber (), descriptor != nullptr ? descriptor->GetText () : KR::UniString (),
				 descriptor != nullptr ? descriptor->GetIcon () : std::nullopt, descriptor != nullptr});
		}
		HeadlessState::RecordShownMenu (std::move (shown));
	}
	if (!chosen)
		return nullptr;
	return std::make_unique<CommandEvent> (Command (*chosen));
}

MousePosData::MousePosData ()
{
	Presenter* presenter = GetPresenter ();
	position = presenter != nullptr ? presenter->GetMousePosition () : HeadlessState::MousePosition ();
}

}
