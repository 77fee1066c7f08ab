#include "ContentEntries/NewProjectEntry.hpp"

#include "ContentEntries/EntryResources.hpp"
#include "Model/EntryIds.hpp"
#include "Model/IProjectOperations.hpp"

#include <utility>

namespace HS {

NewProjectEntry::NewProjectEntry (std::unique_ptr<IProjectOperations> projectOperations) :
	projectOperations (std::move (projectOperations))
{
}

NewProjectEntry::NewProjectEntry (NewProjectEntry&&) noexcept = default;
NewProjectEntry& NewProjectEntry::operator= (NewProjectEntry&&) noexcept = default;
NewProjectEntry::~NewProjectEntry () = default;

EntryId NewProjectEntry::Id ()
{
	return NewProjectEntryId;
}

WK::Icon NewProjectEntry::Icon ()
{
	return ModuleIcon (32002);
}

WK::Icon NewProjectEntry::SelectedIcon ()
{
	return ModuleIcon (32027);
}

KR::UniString NewProjectEntry::Text ()
{
	return ModuleString (31001, 1);
}

KR::UniString NewProjectEntry::UsageId ()
{
	return "NewProject";
}

void NewProjectEntry::Execute ()
{
	projectOperations->NewProject ();
}

}
