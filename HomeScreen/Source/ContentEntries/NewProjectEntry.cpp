/*
 * Binds the shared action entry to the host's NewProject operation and supplies its icons, caption
 * list and usage key.
 */
#include "ContentEntries/NewProjectEntry.hpp"

#include "Model/EntryIds.hpp"
#include "Model/IProjectOperations.hpp"
#include "ResourceIds.hpp"

#include <utility>

namespace HS {

namespace {

// The 0 fills the header icon, which action entries do not read. The base points to this constant,
// so it cannot be a local object.
const EntryPresentation Presentation {
	NewProjectEntryId, Icons::NewProjectEntryNormal, Icons::NewProjectEntrySelected, 0, StringLists::NewProjectEntry,
	"NewProject"};

}

NewProjectEntry::NewProjectEntry (std::unique_ptr<IProjectOperations> projectOperations) :
	ProjectActionEntry (Presentation, &IProjectOperations::NewProject, std::move (projectOperations))
{
}

NewProjectEntry::NewProjectEntry (NewProjectEntry&&) noexcept = default;
NewProjectEntry& NewProjectEntry::operator= (NewProjectEntry&&) noexcept = default;
NewProjectEntry::~NewProjectEntry () = default;

}
