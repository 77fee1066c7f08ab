#pragma once

#include "Services/IProjectDialogs.hpp"

#include <filesystem>

namespace Host {

class RecentProjectStore;

// Opens a project for every service that can: records the use in the recent list (moving it
// to the top) and shows the result. Stands for the application's real document opening.
class ProjectOpener final {
public:
	ProjectOpener (RecentProjectStore& store, IProjectDialogs& dialogs);

	// False, with the reason shown to the user, when the file is not there or not a file.
	bool Open (const std::filesystem::path& file, OpenedProject::Origin origin, bool isRecovery,
			   const KR::UniString& name = {});

	IProjectDialogs& GetDialogs () { return dialogs; }
	RecentProjectStore& GetStore () { return store; }

private:
	RecentProjectStore& store;
	IProjectDialogs& dialogs;
};

}
