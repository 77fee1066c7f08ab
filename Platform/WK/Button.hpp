#pragma once

#include "WK/ItemAlignmentProperty.hpp"
#include "WK/ItemFontProperty.hpp"
#include "WK/ItemIconProperty.hpp"
#include "WK/ItemTextProperty.hpp"

#include <optional>

namespace WK {

class Panel;

// A push button with a caption and an icon.
class Button final : public ItemTextProperty,
					 public ItemIconProperty,
					 public ItemFontProperty,
					 public ItemAlignmentProperty {
public:
	Button (const Panel& panel, short index);
	// A button made at run time; it is hidden until shown and removed with this object.
	Button (Panel& panel, const Rect& rect, short buttonType = 0, short frameType = 0);

	short GetButtonType () const;
	short GetFrameType () const;
	// Makes the button one of a set of choices and tells whether it is the chosen one; screen
	// readers hear that state.
	void SetChecked (bool checked);
	std::optional<bool> IsChecked () const;
};

}
