#pragma once

namespace WK {

// A panel changed size: the horizontal and vertical growth, negative when it shrank.
class PanelResizeEvent final {
public:
	PanelResizeEvent (short horizontalChange, short verticalChange) : dh (horizontalChange), dv (verticalChange) {}

	short GetHorizontalChange () const { return dh; }
	short GetVerticalChange () const { return dv; }

private:
	short dh;
	short dv;
};

}
