#pragma once

#include "KR/FunctionRef.hpp"

#include <cstddef>
#include <filesystem>
#include <string>

namespace Host {

// The SHA-256 of the bytes `fill` gives, chunk by chunk, as 64 lowercase hex digits. `fill` writes
// up to `capacity` bytes into `chunk` and returns how many; 0 ends the data.
std::string Sha256Of (KR::FunctionRef<std::size_t (char* chunk, std::size_t capacity)> fill);

// The SHA-256 of a file's bytes; empty when it cannot be opened.
std::string FileSha256 (const std::filesystem::path& file);

}
