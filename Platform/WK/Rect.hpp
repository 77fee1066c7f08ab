/*
 * Stores a corner and a size and works out the far edges on request, so moving touches only the
 * corner and resizing only the size.
 */
#pragma once

#include "WK/Point.hpp"

namespace WK {

// An item's place on its panel: top-left corner and size, in dialog units.
class Rect final {
public:
	Rect () = default;
	Rect (short left, short top, short width, short height) : left (left), top (top), width (width), height (height) {}
	Rect (const Point& topLeft, short width, short height) : Rect (topLeft.GetX (), topLeft.GetY (), width, height) {}

	short GetLeft () const { return left; }
	short GetTop () const { return top; }
	short GetWidth () const { return width; }
	short GetHeight () const { return height; }
	// The edge lies just past the item: left 10 and width 50 give 60.
	short GetRight () const { return static_cast<short> (left + width); }
	short GetBottom () const { return static_cast<short> (top + height); }
	Point GetTopLeft () const { return {left, top}; }

	// Differences, as the item operations take them.
	void Offset (short dh, short dv);
	void Inflate (short dWidth, short dHeight);

	friend bool operator== (const Rect&, const Rect&) = default;

private:
	short left = 0;
	short top = 0;
	short width = 0;
	short height = 0;
};

inline void Rect::Offset (short dh, short dv)
{
	left = static_cast<short> (left + dh);
	top = static_cast<short> (top + dv);
}

// Grows from the fixed top-left corner, not around the centre. Negative values shrink: width 50
// with -10 becomes 40.
inline void Rect::Inflate (short dWidth, short dHeight)
{
	width = static_cast<short> (width + dWidth);
	height = static_cast<short> (height + dHeight);
}

}
