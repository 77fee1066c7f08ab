#pragma once

#include "WK/Button.hpp"

namespace WK {

// A click on a button; the source is a binding of the clicked button.
class ButtonClickEvent final {
public:
	ButtonClickEvent (const Panel& panel, short index) : source (panel, index) {}

	const Button& GetSource () const { return source; }

private:
	Button source;
};

}
