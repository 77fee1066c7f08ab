#include "ContentEntries/OpenSyncoraEntry.hpp"

#include "ContentEntries/EntryResources.hpp"
#include "Model/EntryIds.hpp"
#include "Model/IProjectOperations.hpp"

#include <utility>

namespace HS {

OpenSyncoraEntry::OpenSyncoraEntry (std::unique_ptr<IProjectOperations> projectOperations) :
	projectOperations (std::move (projectOperations))
{
}

OpenSyncoraEntry::OpenSyncoraEntry (OpenSyncoraEntry&&) noexcept = default;
OpenSyncoraEntry& OpenSyncoraEntry::operator= (OpenSyncoraEntry&&) noexcept = default;
OpenSyncoraEntry::~OpenSyncoraEntry () = default;

EntryId OpenSyncoraEntry::Id ()
{
	return OpenSyncoraEntryId;
}

WK::Icon OpenSyncoraEntry::Icon ()
{
	return ModuleIcon (32004);
}

WK::Icon OpenSyncoraEntry::SelectedIcon ()
{
	return ModuleIcon (32029);
}

KR::UniString OpenSyncoraEntry::Text ()
{
	return ModuleString (31003, 1);
}

KR::UniString OpenSyncoraEntry::UsageId ()
{
	return "JoinSyncoraProject";
}

void OpenSyncoraEntry::Execute ()
{
	projectOperations->JoinSyncoraProject ();
}

}
