#pragma once

namespace WK::HeadlessMetrics {

// The fixed text metric of the headless model: every character is this wide, every line this
// high. The desktop backend measures with Pango instead.
inline constexpr short CharacterWidth = 7;
inline constexpr short LineHeight = 16;
// An icon without a measured image takes this square.
inline constexpr short IconSize = 20;
// Room a button leaves around its icon and text.
inline constexpr short ButtonPadding = 8;

}
