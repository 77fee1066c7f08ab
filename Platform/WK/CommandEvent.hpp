#pragma once

#include "WK/Command.hpp"

namespace WK {

// The command a user chose from a menu.
class CommandEvent final {
public:
	explicit CommandEvent (const Command& command) : command (command) {}

	const Command& GetCommand () const { return command; }

private:
	Command command;
};

}
