#pragma once

#include "Model/ISpecFolderGetter.hpp"

#include <filesystem>

namespace Host {

// The module's working folder: the host's cache folder, made when first asked for.
class SpecFolderGetter final : public HS::ISpecFolderGetter {
public:
	explicit SpecFolderGetter (const std::filesystem::path& cacheFolder);

	FL::Location GetSpecFolder () const override;

private:
	std::filesystem::path folder;
};

}
