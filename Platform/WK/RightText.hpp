#pragma once

#include "WK/ItemFontProperty.hpp"
#include "WK/ItemTextProperty.hpp"

namespace WK {

// A static text aligned to its right edge.
class RightText final : public ItemTextProperty, public ItemFontProperty {
public:
	RightText (const Panel& panel, short index);
};

}
