#pragma once

#include "WK/TabControl.hpp"

namespace WK {

// A tab control without tab headers: the program chooses the shown page.
class SimpleTab final : public TabControl {
public:
	SimpleTab (const Panel& panel, short index);
};

}
