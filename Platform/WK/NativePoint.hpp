#pragma once

namespace WK {

// A screen position in the display's own pixels, as the mouse reports it.
class NativePoint final {
public:
	NativePoint () = default;
	NativePoint (int x, int y) : x (x), y (y) {}

	int GetX () const { return x; }
	int GetY () const { return y; }

	friend bool operator== (const NativePoint&, const NativePoint&) = default;

private:
	int x = 0;
	int y = 0;
};

}
