/*
 * Binds the shared action entry to the host's BrowseProject operation; everything else, from
 * caption lookup to the click itself, runs in ProjectActionEntry.
 */
#include "ContentEntries/BrowseProjectEntry.hpp"

#include "Model/EntryIds.hpp"
#include "Model/IProjectOperations.hpp"
#include "ResourceIds.hpp"

#include <utility>

namespace HS {

namespace {

// The header icon is 0 because action entries open no page and ProjectActionEntry never reads that
// field. The base keeps this object's address, so it must have static lifetime.
const EntryPresentation Presentation {BrowseProjectEntryId,
									  Icons::BrowseProjectEntryNormal,
									  Icons::BrowseProjectEntrySelected,
									  0,
									  StringLists::BrowseProjectEntry,
									  "BrowseProject"};

}

BrowseProjectEntry::BrowseProjectEntry (std::unique_ptr<IProjectOperations> projectOperations) :
	ProjectActionEntry (Presentation, &IProjectOperations::BrowseProject, std::move (projectOperations))
{
}

BrowseProjectEntry::BrowseProjectEntry (BrowseProjectEntry&&) noexcept = default;
BrowseProjectEntry& BrowseProjectEntry::operator= (BrowseProjectEntry&&) noexcept = default;
BrowseProjectEntry::~BrowseProjectEntry () = default;

}
