#pragma once

namespace WK {

// A position or a size in dialog units.
class Point final {
public:
	Point () = default;
	Point (short x, short y) : x (x), y (y) {}

	short GetX () const { return x; }
	short GetY () const { return y; }

	friend bool operator== (const Point&, const Point&) = default;

private:
	short x = 0;
	short y = 0;
};

}
