/*
 * Binds the shared action entry to the host's JoinSyncoraProject operation and gives it its own
 * icons, caption list and usage key.
 */
#include "ContentEntries/OpenSyncoraEntry.hpp"

#include "Model/EntryIds.hpp"
#include "Model/IProjectOperations.hpp"
#include "ResourceIds.hpp"

#include <utility>

namespace HS {

namespace {

// The usage key follows the operation's name, not the class name. The 0 is the header icon, which
// an action entry never reads.
const EntryPresentation Presentation {OpenSyncoraEntryId,
									  Icons::OpenSyncoraEntryNormal,
									  Icons::OpenSyncoraEntrySelected,
									  0,
									  StringLists::OpenSyncoraEntry,
									  "JoinSyncoraProject"};

}

OpenSyncoraEntry::OpenSyncoraEntry (std::unique_ptr<IProjectOperations> projectOperations) :
	ProjectActionEntry (Presentation, &IProjectOperations::JoinSyncoraProject, std::move (projectOperations))
{
}

OpenSyncoraEntry::OpenSyncoraEntry (OpenSyncoraEntry&&) noexcept = default;
OpenSyncoraEntry& OpenSyncoraEntry::operator= (OpenSyncoraEntry&&) noexcept = default;
OpenSyncoraEntry::~OpenSyncoraEntry () = default;

}
