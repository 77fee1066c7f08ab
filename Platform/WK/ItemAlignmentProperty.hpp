#pragma once

#include "WK/Item.hpp"

namespace WK {

// How an item lays out its content: 0 centred, 1 at the left (icon, then text), 2 at the right.
class ItemAlignmentProperty : public virtual Item {
public:
	static constexpr short CenterAlignment = 0;
	static constexpr short LeftAlignment = 1;
	static constexpr short RightAlignment = 2;

	void SetAlignment (short alignment);
	short GetAlignment () const;

protected:
	ItemAlignmentProperty () = default;
};

}
