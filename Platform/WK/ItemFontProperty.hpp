#pragma once

#include "WK/Item.hpp"

namespace WK {

// The font style of an item's text: 0 plain; 16 marks the emphasised (bold) style.
class ItemFontProperty : public virtual Item {
public:
	static constexpr short PlainStyle = 0;
	static constexpr short BoldStyle = 16;

	void SetFontStyle (short style);
	short GetFontStyle () const;

protected:
	ItemFontProperty () = default;
};

}
