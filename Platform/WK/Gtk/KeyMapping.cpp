/*
 * Translates a GDK key value and modifier state into the browser's keyboard event argument.
 * Modifier keys pressed by themselves give no event; Shift and Ctrl are passed on as flags of
 * another key. The tests run from function keys through the table of special keys to plain
 * characters, and the first match decides, so an event carries either a special key or a
 * character.
 */
#include "WK/Gtk/KeyMapping.hpp"

#include <gdk/gdk.h>

#include <array>
#include <utility>

namespace WK::Gtk {

namespace {

// Keypad and ISO variants share the code of the main key; Shift+Tab, for one, usually arrives as
// ISO_Left_Tab. The array size has to be changed along with the entries.
constexpr std::array<std::pair<guint, KR::Int32>, 22> SpecialKeys {{
	{GDK_KEY_Escape, SpecialKey::Escape},
	{GDK_KEY_Return, SpecialKey::Return},
	{GDK_KEY_KP_Enter, SpecialKey::Return},
	{GDK_KEY_ISO_Enter, SpecialKey::Return},
	{GDK_KEY_Tab, SpecialKey::Tab},
	{GDK_KEY_ISO_Left_Tab, SpecialKey::Tab},
	{GDK_KEY_BackSpace, SpecialKey::BackSpace},
	{GDK_KEY_Delete, SpecialKey::Delete},
	{GDK_KEY_KP_Delete, SpecialKey::Delete},
	{GDK_KEY_Insert, SpecialKey::Insert},
	{GDK_KEY_KP_Insert, SpecialKey::Insert},
	{GDK_KEY_Home, SpecialKey::Home},
	{GDK_KEY_KP_Home, SpecialKey::Home},
	{GDK_KEY_End, SpecialKey::End},
	{GDK_KEY_KP_End, SpecialKey::End},
	{GDK_KEY_Page_Up, SpecialKey::PageUp},
	{GDK_KEY_Page_Down, SpecialKey::PageDown},
	{GDK_KEY_Left, SpecialKey::Left},
	{GDK_KEY_Right, SpecialKey::Right},
	{GDK_KEY_Up, SpecialKey::Up},
	{GDK_KEY_Down, SpecialKey::Down},
	{GDK_KEY_Menu, SpecialKey::Menu},
}};

bool IsModifierKey (guint keyval)
{
	switch (keyval) {
		case GDK_KEY_Shift_L:
		case GDK_KEY_Shift_R:
		case GDK_KEY_Control_L:
		case GDK_KEY_Control_R:
		case GDK_KEY_Alt_L:
		case GDK_KEY_Alt_R:
		case GDK_KEY_Meta_L:
		case GDK_KEY_Meta_R:
		case GDK_KEY_Super_L:
		case GDK_KEY_Super_R:
		case GDK_KEY_Hyper_L:
		case GDK_KEY_Hyper_R:
		case GDK_KEY_Caps_Lock:
		case GDK_KEY_Shift_Lock:
		case GDK_KEY_Num_Lock:
		case GDK_KEY_ISO_Level3_Shift:
		case GDK_KEY_ISO_Level5_Shift:
		case GDK_KEY_Mode_switch: return true;
		default: return false;
	}
}

}

std::optional<BrowserKeyboardEventArg> ToKeyboardEventArg (unsigned int keyval, unsigned int modifierState)
{
	if (IsModifierKey (keyval))
		return std::nullopt;
	BrowserKeyboardEventArg arg;
	if ((modifierState & GDK_SHIFT_MASK) != 0)
		arg.modifiers |= BrowserKeyboardEventArg::ShiftModifier;
	if ((modifierState & GDK_CONTROL_MASK) != 0)
		arg.modifiers |= BrowserKeyboardEventArg::CtrlModifier;

	// The special codes count downwards in two runs. F3 has number 2 and becomes F1 - 2; F18 has
	// number 17 and becomes F16 - (17 - 15) = F16 - 2. F25 and above are reported as Other.
	if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F35) {
		KR::Int32 number = static_cast<KR::Int32> (keyval - GDK_KEY_F1);
		if (number < 15)
			arg.specialKey = SpecialKey::F1 - number;
		else if (number < 24)
			arg.specialKey = SpecialKey::F16 - (number - 15);
		else
			arg.specialKey = SpecialKey::Other;
		return arg;
	}
	for (const auto& [special, code] : SpecialKeys) {
		if (special == keyval) {
			arg.specialKey = code;
			return arg;
		}
	}
	// GDK returns 0 for a key without a character, which the test below also turns into Other.
	guint32 character = gdk_keyval_to_unicode (keyval);
	// Control characters are keys of their own, not text.
	if (character < 0x20 || character == 0x7f || (character >= 0x80 && character < 0xa0)) {
		arg.specialKey = SpecialKey::Other;
		return arg;
	}
	arg.character = static_cast<KR::UniChar> (character);
	return arg;
}

}
