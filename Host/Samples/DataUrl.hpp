#pragma once

#include <cstddef>

namespace Host {

// Pictures that the page hands over inline (a sample card's data URL) are kept only up to this
// size. Local pictures never travel inline: the browser serves them from its allow list.
inline constexpr std::size_t maxInlineImageBytes = 4UL * 1024 * 1024;

}
