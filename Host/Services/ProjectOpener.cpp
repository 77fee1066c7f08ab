/*
 * Turns a file path into an entry for the recent list and a record for the project window. Open
 * first normalizes the path and checks the file, so a missing one leaves the list untouched. It
 * then settles the name, reads the two opening options, records the use and shows the project.
 */
#include "Services/ProjectOpener.hpp"

#include "Services/ProjectFileFormat.hpp"
#include "Services/RecentProjectOpeningStrategy.hpp"
#include "Services/RecentProjectStore.hpp"

#include <algorithm>
#include <ctime>

namespace Host {

ProjectOpener::ProjectOpener (RecentProjectStore& store, IProjectDialogs& dialogs) : store (store), dialogs (dialogs)
{
}

bool ProjectOpener::Open (const std::filesystem::path& file, OpenedProject::Origin origin, bool isRecovery,
						  const KR::UniString& name)
{
	std::filesystem::path path = RecentProjectStore::Normalized (file);
	std::error_code error;
	// A folder, a missing file and a failed query all give false here; the error_code overload
	// keeps the last from throwing.
	if (!std::filesystem::is_regular_file (path, error)) {
		dialogs.ShowError (
			KR::UniString::Printf ("The project file \"%T\" cannot be found.", KR::UniString (path.string ())));
		return false;
	}

	RecentEntry entry;
	entry.path = path;
	entry.name = name;
	// Without a given name the one in the recent list is kept, and an unlisted file uses its stem:
	// "/p/House.planora" becomes "House".
	if (entry.name.IsEmpty ()) {
		const auto& known = store.GetEntries ();
		auto found = std::find_if (known.begin (), known.end (), [&] (const RecentEntry& e) { return e.path == path; });
		entry.name = found != known.end () ? found->name : KR::UniString (path.stem ().string ());
	}
	entry.isRecovery = isRecovery;
	entry.type = ProjectTypeText (isRecovery, origin == OpenedProject::Origin::SharedProject,
								  origin == OpenedProject::Origin::SampleProject);
	entry.lastUsed = static_cast<std::int64_t> (std::time (nullptr));

	OpenedProject opened;
	opened.path = path;
	opened.name = entry.name;
	opened.origin = origin;
	opened.isRecovery = isRecovery;
	RecentProjectOpeningStrategy options;
	opened.legacyOption = options.GetOption (HS::IRecentProjectOpeningStrategy::ProjectOpeningOption::Legacy);
	opened.archiveOption = options.GetOption (HS::IRecentProjectOpeningStrategy::ProjectOpeningOption::Archive);

	// The entry is moved from here on, so `opened` took its copy of the name earlier. Recording
	// comes before the window, which may be modal, so the list is already current while it is
	// open.
	store.RecordUse (std::move (entry));
	dialogs.ShowOpenedProject (opened);
	return true;
}

}
