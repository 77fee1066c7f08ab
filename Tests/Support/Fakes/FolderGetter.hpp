#pragma once

#include "Model/ISpecFolderGetter.hpp"
#include "Support/Fakes/Journal.hpp"

#include <filesystem>
#include <utility>

namespace HS::Testing {

// Names a fixed folder; with a journal it notes its destruction there.
class FolderGetter final : public ISpecFolderGetter {
public:
	explicit FolderGetter (std::filesystem::path folder) : folder (std::move (folder)) {}
	FolderGetter (std::filesystem::path folder, Journal& journal) : folder (std::move (folder)), journal (&journal) {}
	~FolderGetter () override { Note (journal, "~FolderGetter"); }

	FL::Location GetSpecFolder () const override { return FL::Location (folder); }

private:
	std::filesystem::path folder;
	Journal* journal = nullptr;
};

}
