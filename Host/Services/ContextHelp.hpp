#pragma once

#include "WK/ContextHelp.hpp"

namespace Host {

// The desktop's context help for as long as it lives: an anchor opens its help page in the system
// browser through the redirect address, as the other help links do.
class ContextHelp final {
public:
	ContextHelp ();
	ContextHelp (const ContextHelp&) = delete;
	ContextHelp& operator= (const ContextHelp&) = delete;
	~ContextHelp ();

private:
	WK::ContextHelpHandler previous;
};

}
