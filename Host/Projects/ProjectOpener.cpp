/*
 * Opens projects in two steps: Open queues a request and starts a background look at the file, and
 * the answer, arriving on the main loop, lets Finish report a problem or record the use and show
 * the project. The queue sits in a block held by shared_ptr by both the opener and the pending
 * callbacks, so an answer that comes after the opener's end still finds valid memory.
 */
#include "Projects/ProjectOpener.hpp"

#include "Projects/ProjectFileFormat.hpp"
#include "Recent/RecentProjectOpeningStrategy.hpp"
#include "Recent/RecentProjectStore.hpp"

#include <algorithm>
#include <ctime>
#include <deque>
#include <optional>
#include <utility>

namespace Host {

struct ProjectOpener::Request {
	std::filesystem::path path;
	OpenedProject::Origin origin = OpenedProject::Origin::RecentList;
	bool isRecovery = false;
	KR::UniString name;
};

// What the looks still running share with the opener, which may be gone when they answer.
// Projects open in the order asked for, whichever look answers first.
struct ProjectOpener::Shared {
	struct Slot {
		Request request;
		std::optional<FileProbe> found;
	};
	// Null once the opener is destroyed; answers then only empty the queue.
	ProjectOpener* opener = nullptr;
	std::deque<std::shared_ptr<Slot>> queue;
};

ProjectOpener::ProjectOpener (RecentProjectStore& store, IProjectDialogs& dialogs, AvailabilityChecker::Probe probe,
							  std::chrono::milliseconds timeOut) :
	store (store),
	dialogs (dialogs), probe (std::move (probe)), timeOut (timeOut), shared (std::make_shared<Shared> ())
{
	shared->opener = this;
}

ProjectOpener::~ProjectOpener ()
{
	shared->opener = nullptr;
}

bool ProjectOpener::IsOpening () const
{
	return !shared->queue.empty ();
}

void ProjectOpener::Open (const std::filesystem::path& file, OpenedProject::Origin origin, bool isRecovery,
						  const KR::UniString& name)
{
	// The path is normalized once here; the look, the name search and the recorded entry use this
	// form.
	auto slot = std::make_shared<Shared::Slot> (
		Shared::Slot {Request {RecentList::Normalized (file), origin, isRecovery, name}, std::nullopt});
	shared->queue.push_back (slot);
	AvailabilityChecker::ProbeInBackground (
		slot->request.path,
		[shared = shared, slot] (const FileProbe& found) {
			slot->found = found;
			// Only the front may finish. If A is slow and B answers first, B's answer is stored
			// and the loop stops at A; when A answers, A and then B are finished.
			while (!shared->queue.empty () && shared->queue.front ()->found.has_value ()) {
				std::shared_ptr<Shared::Slot> next = shared->queue.front ();
				// Popped before Finish, whose dialogs may be modal: an answer arriving meanwhile
				// must not find this request at the front and finish it twice.
				shared->queue.pop_front ();
				if (shared->opener != nullptr)
					shared->opener->Finish (next->request, *next->found);
			}
		},
		probe, timeOut);
}

void ProjectOpener::Finish (const Request& request, const FileProbe& probe)
{
	const std::filesystem::path& path = request.path;
	if (probe.state == FileProbe::State::Unreachable) {
		dialogs.ShowError (KR::UniString::Printf (
			"The project file \"%T\" is not reachable: its folder does not answer. Check the network share or drive.",
			KR::UniString (path.string ())));
		return;
	}
	// ProbeFile also reports a folder or other non-regular file as missing, so it ends here.
	if (probe.state != FileProbe::State::Present) {
		dialogs.ShowError (
			KR::UniString::Printf ("The project file \"%T\" cannot be found.", KR::UniString (path.string ())));
		return;
	}

	RecentEntry entry;
	entry.path = path;
	entry.name = request.name;
	// Without a given name, the one in the recent list is kept; failing that, the file name
	// without extension serves, so "House.planora" becomes "House".
	if (entry.name.IsEmpty ()) {
		const auto& known = store.GetEntries ();
		auto found = std::find_if (known.begin (), known.end (), [&] (const RecentEntry& e) { return e.path == path; });
		entry.name = found != known.end () ? found->name : KR::UniString (path.stem ().string ());
	}
	entry.isRecovery = request.isRecovery;
	entry.type = ProjectTypeText (request.isRecovery, request.origin == OpenedProject::Origin::SharedProject,
								  request.origin == OpenedProject::Origin::SampleProject);
	entry.lastUsed = static_cast<std::int64_t> (std::time (nullptr));

	OpenedProject opened;
	opened.path = path;
	opened.name = entry.name;
	opened.origin = request.origin;
	opened.isRecovery = request.isRecovery;
	RecentProjectOpeningStrategy options;
	opened.legacyOption = options.GetOption (HS::IRecentProjectOpeningStrategy::ProjectOpeningOption::Legacy);
	opened.archiveOption = options.GetOption (HS::IRecentProjectOpeningStrategy::ProjectOpeningOption::Archive);

	// The entry is moved away here, so the name had to be copied into `opened` before.
	store.RecordUse (std::move (entry));
	dialogs.ShowOpenedProject (opened);
}

}
