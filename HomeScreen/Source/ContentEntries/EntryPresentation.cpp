/*
 * Implements the two base classes behind the navigator's entries, one for pages and one for
 * actions. Both keep a pointer to a constant EntryPresentation and look up icons and texts from it
 * on each call, so nothing is cached. Only the action entry also holds host operations, which
 * Execute calls.
 */
#include "ContentEntries/ProjectActionEntry.hpp"

#include "ContentEntries/ModuleContentEntry.hpp"
#include "Model/IProjectOperations.hpp"
#include "ModuleResources.hpp"

#include <utility>

namespace HS {

ModuleContentEntry::~ModuleContentEntry () = default;

EntryId ModuleContentEntry::Id ()
{
	return presentation->id;
}

WK::Icon ModuleContentEntry::Icon ()
{
	return ModuleIcon (presentation->icon);
}

WK::Icon ModuleContentEntry::SelectedIcon ()
{
	return ModuleIcon (presentation->selectedIcon);
}

KR::UniString ModuleContentEntry::Text ()
{
	return ModuleString (presentation->textList, 1);
}

KR::UniString ModuleContentEntry::UsageId ()
{
	return presentation->usageId;
}

WK::Icon ModuleContentEntry::HeaderIcon ()
{
	return ModuleIcon (presentation->headerIcon);
}

KR::UniString ModuleContentEntry::HeaderText ()
{
	return ModuleString (presentation->textList, 2);
}

void ModuleContentEntry::OnSelected ()
{
}

// Only the address of the presentation is kept, so it must outlive the entry; the derived entries
// pass namespace-scope constants.
ProjectActionEntry::ProjectActionEntry (const EntryPresentation& presentation, Operation operation,
										std::unique_ptr<IProjectOperations> projectOperations) :
	presentation (&presentation),
	operation (operation), projectOperations (std::move (projectOperations))
{
}

// Defaulted here, where IProjectOperations is a complete type, because deleting through the
// unique_ptr needs it. A moved-from entry keeps its presentation but loses its operations, so
// Execute must not be called on it.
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

// Calls through the stored member pointer: with &IProjectOperations::NewProject this is
// projectOperations->NewProject (). The operations must not be null.
void ProjectActionEntry::Execute ()
{
	((*projectOperations).*operation) ();
}

}
