#pragma once

#include "Projects/IProjectDialogs.hpp"
#include "Recent/AvailabilityChecker.hpp"

#include <chrono>
#include <filesystem>
#include <memory>

namespace Host {

class RecentProjectStore;

// Opens a project for every service that can: records the use in the recent list (moving it
// to the top) and shows the result. Stands for the application's real document opening.
class ProjectOpener final {
public:
	// `probe` looks at the file off the main thread, bounded by `timeOut`.
	ProjectOpener (RecentProjectStore& store, IProjectDialogs& dialogs,
				   AvailabilityChecker::Probe probe = AvailabilityChecker::ProbeFile,
				   std::chrono::milliseconds timeOut = AvailabilityChecker::defaultTimeOut);
	~ProjectOpener ();
	ProjectOpener (const ProjectOpener&) = delete;
	ProjectOpener& operator= (const ProjectOpener&) = delete;

	// Returns at once: the file is looked at off the main thread (a share that does not answer
	// never freezes the window), then opened, or the user is told that it cannot be found or is
	// not reachable.
	void Open (const std::filesystem::path& file, OpenedProject::Origin origin, bool isRecovery,
			   const KR::UniString& name = {});
	// True while a look that Open started has not answered.
	bool IsOpening () const;

	IProjectDialogs& GetDialogs () { return dialogs; }
	RecentProjectStore& GetStore () { return store; }

private:
	struct Request;
	struct Shared;

	void Finish (const Request& request, const FileProbe& probe);

	RecentProjectStore& store;
	IProjectDialogs& dialogs;
	AvailabilityChecker::Probe probe;
	std::chrono::milliseconds timeOut;
	std::shared_ptr<Shared> shared;
};

}
