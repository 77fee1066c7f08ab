#include "ContentEntries/ProjectActionEntry.hpp"

#include "ContentEntries/ModuleResources.hpp"
#include "ContentEntries/WebPageEntry.hpp"
#include "Model/IProjectOperations.hpp"

#include <utility>

namespace HS {

WebPageEntry::~WebPageEntry () = default;

EntryId WebPageEntry::Id ()
{
	return presentation->id;
}

WK::Icon WebPageEntry::Icon ()
{
	return ModuleIcon (presentation->icon);
}

WK::Icon WebPageEntry::SelectedIcon ()
{
	return ModuleIcon (presentation->selectedIcon);
}

KR::UniString WebPageEntry::Text ()
{
	return ModuleString (presentation->textList, 1);
}

KR::UniString WebPageEntry::UsageId ()
{
	return presentation->usageId;
}

WK::Icon WebPageEntry::HeaderIcon ()
{
	return ModuleIcon (presentation->headerIcon);
}

KR::UniString WebPageEntry::HeaderText ()
{
	return ModuleString (presentation->textList, 2);
}

void WebPageEntry::OnSelected ()
{
}

ProjectActionEntry::ProjectActionEntry (const EntryPresentation& presentation, Operation operation,
										std::unique_ptr<IProjectOperations> projectOperations) :
	presentation (&presentation),
	operation (operation), projectOperations (std::move (projectOperations))
{
}

ProjectActionEntry::ProjectActionEntry (ProjectActionEntry&&) noexcept = default;
ProjectActionEntry& ProjectActionEntry::operator= (ProjectActionEntry&&) noexcept = default;
ProjectActionEntry::~ProjectActionEntry () = default;

EntryId ProjectActionEntry::Id ()
{
	return presentation->id;
}

WK::Icon ProjectActionEntry::Icon ()
{
	return ModuleIcon (presentation->icon);
}

WK::Icon ProjectActionEntry::SelectedIcon ()
{
	return ModuleIcon (presentation->selectedIcon);
}

KR::UniString ProjectActionEntry::Text ()
{
	return ModuleString (presentation->textList, 1);
}

KR::UniString ProjectActionEntry::UsageId ()
{
	return presentation->usageId;
}

void ProjectActionEntry::Execute ()
{
	((*projectOperations).*operation) ();
}

}
