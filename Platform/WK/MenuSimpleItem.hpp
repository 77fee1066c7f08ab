#pragma once

#include "WK/Command.hpp"

namespace WK {

// A menu entry that runs one command.
class MenuSimpleItem final {
public:
	explicit MenuSimpleItem (const Command& command) : command (command) {}

	const Command& GetCommand () const { return command; }

private:
	Command command;
};

}
