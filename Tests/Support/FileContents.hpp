#pragma once

#include "FL/FileContents.hpp"

#include <filesystem>
#include <string>

namespace Testing {

// The file's bytes as they stand, or the empty text when it cannot be read.
inline std::string ReadFile (const std::filesystem::path& file)
{
	std::string bytes;
	FL::ReadFileContents (FL::Location (file), bytes);
	return bytes;
}

}
