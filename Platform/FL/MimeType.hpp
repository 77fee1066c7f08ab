#pragma once

#include <filesystem>
#include <string>

namespace FL {

// The type a file is served and shown as, from its name's extension in any letter case: PNG,
// JPEG, SVG, GIF and WebP pictures, JSON, and HTML (UTF-8). The empty text for any other name.
std::string MimeTypeOf (const std::filesystem::path& file);

}
