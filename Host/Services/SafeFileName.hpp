#pragma once

#include "KR/ErrorStatus.hpp"
#include "KR/UniString.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Host {

// The longest base name (in bytes) that a title becomes; leaves room for a counter and an
// extension inside the usual 255-byte limit of a file name.
inline constexpr std::size_t maxFileBaseNameBytes = 120;

// A title made into one harmless file name: no separators, no control characters or NUL, no
// leading dots (so never "." or ".." and never hidden), at most maxFileBaseNameBytes bytes cut
// at a character boundary; `fallback` when nothing is left.
std::string MakeSafeFileBaseName (const KR::UniString& title, std::string_view fallback);

// Moves `source` into `folder` as "<base><extension>", or "<base> (2)<extension>" and so on when
// that name is taken: another file is never replaced. Gives the new path in `result`.
KR::ErrorStatus MoveWithoutOverwriting (const std::filesystem::path& source, const std::filesystem::path& folder,
										const std::string& base, const std::string& extension,
										std::filesystem::path& result);

}
