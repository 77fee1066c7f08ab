#pragma once

#include "KR/UniString.hpp"
#include "WK/Command.hpp"
#include "WK/Icon.hpp"

#include <optional>
#include <vector>

namespace WK {

// How a command is shown in a menu: its text and an optional icon.
class CommandDescriptor final {
public:
	CommandDescriptor (const Command& command, const KR::UniString& text, std::optional<Icon> icon = std::nullopt) :
		command (command), text (text), icon (icon)
	{
	}

	const Command& GetCommand () const { return command; }
	const KR::UniString& GetText () const { return text; }
	const std::optional<Icon>& GetIcon () const { return icon; }

private:
	Command command;
	KR::UniString text;
	std::optional<Icon> icon;
};

// The commands a menu offers; the descriptors are borrowed for the menu's display.
using CommandTable = std::vector<const CommandDescriptor*>;

}
