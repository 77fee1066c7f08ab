#pragma once

#include "WK/NativePoint.hpp"

namespace WK {

// Where the mouse pointer is, read when the object is made.
class MousePosData final {
public:
	MousePosData ();

	NativePoint GetNativePosition () const { return position; }

private:
	NativePoint position;
};

}
