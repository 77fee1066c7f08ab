#include "ContentEntries/BrowseProjectEntry.hpp"

#include "Model/EntryIds.hpp"
#include "Model/IProjectOperations.hpp"

#include <utility>

namespace HS {

namespace {

const EntryPresentation Presentation {BrowseProjectEntryId, 32003, 32028, 0, 31002, "BrowseProject"};

}

BrowseProjectEntry::BrowseProjectEntry (std::unique_ptr<IProjectOperations> projectOperations) :
	ProjectActionEntry (Presentation, &IProjectOperations::BrowseProject, std::move (projectOperations))
{
}

BrowseProjectEntry::BrowseProjectEntry (BrowseProjectEntry&&) noexcept = default;
BrowseProjectEntry& BrowseProjectEntry::operator= (BrowseProjectEntry&&) noexcept = default;
BrowseProjectEntry::~BrowseProjectEntry () = default;

}
