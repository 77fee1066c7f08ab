#pragma once

#include <filesystem>

namespace KRPref {

// The preferences file that every session reads and writes. The host names it at start-up;
// until it does there is none, and every read falls back to its default.
void SetPreferencesFile (const std::filesystem::path& file);
const std::filesystem::path& GetPreferencesFile ();

}
