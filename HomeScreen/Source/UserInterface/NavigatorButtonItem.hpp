#pragma once

#include "WK/Button.hpp"

#include <memory>

namespace HS {
class INavigatorItem;
}

namespace HS::UI {

// One button of the navigator bar bound to its model item; keeps the selected look.
class NavigatorButtonItem {
public:
	NavigatorButtonItem (std::unique_ptr<WK::Button> button, HS::INavigatorItem& item);
	NavigatorButtonItem (NavigatorButtonItem&&) = default;
	NavigatorButtonItem& operator= (NavigatorButtonItem&&) = delete;
	virtual ~NavigatorButtonItem ();

	// Takes the selected look and activates the entry, unless it is selected already.
	void Select ();
	// Takes the normal look, if it was selected; never calls into the model item.
	void Deselect ();

	bool IsSelected () const { return selected; }
	const WK::Button& GetButton () const { return *button; }
	WK::Button& GetButton () { return *button; }
	HS::INavigatorItem& GetItem () const { return item; }

protected:
	// What entering the selected state does besides the look.
	virtual void Activate ();

private:
	bool selected = false;
	std::unique_ptr<WK::Button> button;
	HS::INavigatorItem& item;
};

}
