#pragma once

#include "WK/Icon.hpp"
#include "WK/Item.hpp"

namespace WK {

// The icon an item shows.
class ItemIconProperty : public virtual Item {
public:
	void SetIcon (const Icon& icon);
	Icon GetIcon () const;

protected:
	ItemIconProperty () = default;
};

}
