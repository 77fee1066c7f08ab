#pragma once

#include "KR/ErrorStatus.hpp"

#include <filesystem>
#include <string_view>

namespace Host {

// Replaces a file's content so that a crash at any moment leaves either the old or the new
// content: the bytes go to a temporary file beside it, are flushed to the disk, and the
// temporary file is renamed over the old one.
KR::ErrorStatus WriteFileAtomically (const std::filesystem::path& file, std::string_view content);

// The temporary files that a crash left beside the file; they never hold the current content.
void RemoveStaleTemporaryFiles (const std::filesystem::path& file);

// The name prefix of those temporary files, ".<name>.tmp-".
std::string TemporaryFilePrefix (const std::filesystem::path& file);

} // namespace Host
