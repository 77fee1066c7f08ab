#pragma once

#include "Model/IProjectOperations.hpp"

#include <filesystem>

namespace Host {

class ProjectOpener;

// The host's project commands for one entry of the home screen. Opens only what the user chose
// in a dialog or what the recent list holds: paths from the page are checked against the list.
// Every command returns at once and does its work from the main loop, one window at a time; a
// command while a window is open throws WindowOpenError (the page's call is refused).
class ProjectOperations final : public HS::IProjectOperations {
public:
	ProjectOperations (ProjectOpener& opener, const std::filesystem::path& projectsFolder);

	void NewProject () override;
	void BrowseProject () override;
	void JoinSyncoraProject () override;
	void OpenExistingProjects (const std::vector<HS::ProjectFile>& files) override;

private:
	static void CreateProject (ProjectOpener& opener, const std::filesystem::path& projectsFolder);
	static void Browse (ProjectOpener& opener, const std::filesystem::path& projectsFolder);
	static void Join (ProjectOpener& opener, const std::filesystem::path& projectsFolder);

	ProjectOpener& opener;
	std::filesystem::path projectsFolder;
};

}
