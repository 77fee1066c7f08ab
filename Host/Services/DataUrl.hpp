#pragma once

#include "KR/UniString.hpp"

#include <cstddef>
#include <filesystem>

namespace Host {

// Images larger than this are not inlined into the page.
inline constexpr std::size_t maxInlineImageBytes = 4 * 1024 * 1024;

// The image file as a data URL, so the page can show it without reading local files (its
// sandbox lets it read only its own folder); the empty text when the file is missing, too large
// or not an SVG, PNG or JPEG image.
KR::UniString ImageFileToDataUrl (const std::filesystem::path& file);

} // namespace Host
