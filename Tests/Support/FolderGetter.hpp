#pragma once

#include "Model/ISpecFolderGetter.hpp"

#include <filesystem>
#include <utility>

namespace Testing {

// A spec folder getter that names a fixed folder.
class FolderGetter final : public HS::ISpecFolderGetter {
public:
	explicit FolderGetter (std::filesystem::path folder) : folder (std::move (folder)) {}
	FL::Location GetSpecFolder () const override { return FL::Location (folder); }

private:
	std::filesystem::path folder;
};

}
