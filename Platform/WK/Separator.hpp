#pragma once

#include "WK/Item.hpp"

namespace WK {

class Panel;

// A thin line dividing parts of a panel.
class Separator final : public Item {
public:
	Separator (const Panel& panel, short index);
	// A line made at run time; it is hidden until shown and removed with this object.
	Separator (Panel& panel, const Rect& rect);
};

}
