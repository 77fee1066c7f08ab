#pragma once

#include "WK/ItemIconProperty.hpp"

namespace WK {

// An item that shows one icon.
class IconItem final : public ItemIconProperty {
public:
	IconItem (const Panel& panel, short index);
};

}
