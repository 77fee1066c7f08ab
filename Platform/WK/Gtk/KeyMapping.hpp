#pragma once

#include "WK/BrowserKeyboardEventArg.hpp"

#include <optional>

namespace WK::Gtk {

// The toolkit's codes of the special keys: F1 to F15 are -16 to -30; the other keys lie outside
// that range.
namespace SpecialKey {
inline constexpr KR::Int32 Escape = -1;
inline constexpr KR::Int32 Return = -2;
inline constexpr KR::Int32 Tab = -3;
inline constexpr KR::Int32 BackSpace = -4;
inline constexpr KR::Int32 Delete = -5;
inline constexpr KR::Int32 Insert = -6;
inline constexpr KR::Int32 Home = -7;
inline constexpr KR::Int32 End = -8;
inline constexpr KR::Int32 PageUp = -9;
inline constexpr KR::Int32 PageDown = -10;
inline constexpr KR::Int32 Left = -11;
inline constexpr KR::Int32 Right = -12;
inline constexpr KR::Int32 Up = -13;
inline constexpr KR::Int32 Down = -14;
inline constexpr KR::Int32 F1 = -16;
inline constexpr KR::Int32 F15 = -30;
// F16 to F24 are -31 to -39.
inline constexpr KR::Int32 F16 = -31;
inline constexpr KR::Int32 Menu = -41;
// Any other key without a character.
inline constexpr KR::Int32 Other = -42;
}

// The key press as the keyboard hooks see it, from a GDK key value and modifier state; none for
// keys the hooks never see (modifier keys pressed alone). Shift and Ctrl become the flags 4 and 8.
std::optional<BrowserKeyboardEventArg> ToKeyboardEventArg (unsigned int keyval, unsigned int modifierState);

}
