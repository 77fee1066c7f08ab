#pragma once

#include "WK/ButtonClickEvent.hpp"

namespace WK {

// Hears of button clicks on the panels its compound observer side is attached to.
class ButtonItemObserver {
public:
	ButtonItemObserver () = default;
	ButtonItemObserver (const ButtonItemObserver&) = default;
	ButtonItemObserver& operator= (const ButtonItemObserver&) = default;
	virtual ~ButtonItemObserver ();

	virtual void ButtonClicked (const ButtonClickEvent& event);
};

}
