#pragma once

#include "KR/ErrorStatus.hpp"
#include "KR/UniString.hpp"

#include <filesystem>
#include <string_view>

namespace Host {

// The demo's project files: a small JSON header, with the extension below.
inline constexpr std::string_view projectFileExtension = ".planora";

// Writes a fresh project file (the file must not exist yet or be empty).
KR::ErrorStatus WriteNewProjectFile (const std::filesystem::path& file, const KR::UniString& name,
									 const KR::UniString& kind);

// The type text of the recent list for a project opened from that origin.
KR::UniString ProjectTypeText (bool isRecovery, bool isShared, bool isSample);

}
