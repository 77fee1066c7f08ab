#pragma once

#include "WK/Item.hpp"

namespace WK {

// A click on an item (or a link's activation); the source is a binding of the clicked item.
class ItemClickEvent final {
public:
	ItemClickEvent (const Panel& panel, short index) : source (panel, index) {}

	const Item& GetSource () const { return source; }

private:
	Item source;
};

}
