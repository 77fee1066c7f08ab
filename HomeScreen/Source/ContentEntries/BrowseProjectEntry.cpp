#include "ContentEntries/BrowseProjectEntry.hpp"

#include "ContentEntries/EntryResources.hpp"
#include "Model/EntryIds.hpp"
#include "Model/IProjectOperations.hpp"

#include <utility>

namespace HS {

BrowseProjectEntry::BrowseProjectEntry (std::unique_ptr<IProjectOperations> projectOperations) :
	projectOperations (std::move (projectOperations))
{
}

BrowseProjectEntry::BrowseProjectEntry (BrowseProjectEntry&&) noexcept = default;
BrowseProjectEntry& BrowseProjectEntry::operator= (BrowseProjectEntry&&) noexcept = default;
BrowseProjectEntry::~BrowseProjectEntry () = default;

EntryId BrowseProjectEntry::Id ()
{
	return BrowseProjectEntryId;
}

WK::Icon BrowseProjectEntry::Icon ()
{
	return ModuleIcon (32003);
}

WK::Icon BrowseProjectEntry::SelectedIcon ()
{
	return ModuleIcon (32028);
}

KR::UniString BrowseProjectEntry::Text ()
{
	return ModuleString (31002, 1);
}

KR::UniString BrowseProjectEntry::UsageId ()
{
	return "BrowseProject";
}

void BrowseProjectEntry::Execute ()
{
	projectOperations->BrowseProject ();
}

}
