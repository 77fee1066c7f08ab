#pragma once

#include "FL/Location.hpp"
#include "KR/ErrorStatus.hpp"

#include <string>

namespace FL {

// Reads the whole file. A missing file fails with ENOENT; anything else that stops the reading (a
// folder in its place, no right to read it) with its own code. The message names the path.
KR::ErrorStatus ReadFileContents (const Location& file, std::string& bytes);

// Moves a damaged file, or whatever stands in its place, aside under a name of its own
// ("<name>.broken-<UTC time>", with a counter when that is taken) without replacing anything, so
// that every damaged copy is kept. Gives the new location, or why nothing was moved.
KR::ErrorStatus PutAside (const Location& file, Location& aside);

}
