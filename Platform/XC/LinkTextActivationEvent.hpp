#pragma once

#include "XC/LinkText.hpp"

namespace XC {

// The activation of a link; the source is a binding of the activated link.
class LinkTextActivationEvent final {
public:
	LinkTextActivationEvent (const WK::Panel& panel, short index) : source (panel, index) {}

	const LinkText& GetSource () const { return source; }

private:
	LinkText source;
};

}
