#pragma once

#include "WK/ItemFontProperty.hpp"
#include "WK/ItemTextProperty.hpp"

namespace WK {

// A static text aligned to its left edge.
class LeftText final : public ItemTextProperty, public ItemFontProperty {
public:
	LeftText (const Panel& panel, short index);
};

}
