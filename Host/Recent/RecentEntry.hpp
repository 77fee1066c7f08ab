#pragma once

#include "KR/UniString.hpp"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace Host {

// One project of the recent list as the store keeps it; size, missing mark and images are read
// from the files whenever the list is enumerated.
struct RecentEntry {
	std::filesystem::path path;
	KR::UniString name;
	KR::UniString type;
	std::int64_t lastUsed = 0; // seconds since 1970-01-01 UTC
	bool isRecovery = false;
	std::filesystem::path thumbnail;
	std::vector<std::filesystem::path> planImages;
	std::vector<std::pair<KR::UniString, KR::UniString>> metadata;
};

}
