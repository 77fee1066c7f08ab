#pragma once

#include "KR/UniString.hpp"
#include "WK/CommandDescriptor.hpp"
#include "WK/CommandEvent.hpp"
#include "WK/Menu.hpp"
#include "WK/NativePoint.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace WK {

// A pop-up menu over a menu's entries. Entries whose command has no enabled descriptor are
// shown disabled and cannot be chosen.
class ContextMenu final {
public:
	ContextMenu (const KR::UniString& title, const Menu& menu) : title (title), menu (menu) {}

	void SetEnabledCommands (const CommandTable& commands) { enabledCommands = commands; }

	const KR::UniString& GetTitle () const { return title; }
	const Menu& GetMenu () const { return menu; }
	// The descriptor of an entry's command, or nullptr when it is not enabled.
	const CommandDescriptor* FindEnabled (const Command& command) const;

	// Shows the menu at the position and waits for the user: the chosen command, or nullptr
	// when the menu was dismissed. `keepOpenAfterCommand` is for menus that stay (none here).
	std::unique_ptr<CommandEvent> Display (const NativePoint& position, bool keepOpenAfterCommand);

private:
	KR::UniString title;
	const Menu& menu;
	CommandTable enabledCommands;
};

}
