#pragma once

#include "KR/Types.hpp"

namespace WK {

// One key press as the browser control reports it to its keyboard hooks, before the page sees it.
struct BrowserKeyboardEventArg {
	static constexpr KR::UInt32 ShiftModifier = 4;
	static constexpr KR::UInt32 CtrlModifier = 8;

	// 0 for a character key; the toolkit's codes (negative) for the other keys.
	KR::Int32 specialKey = 0;
	// The character of a character key.
	KR::UniChar character = 0;
	// ShiftModifier and CtrlModifier combined.
	KR::UInt32 modifiers = 0;
};

}
