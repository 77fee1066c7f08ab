#pragma once

#include "HomeScreenContent.hpp"
#include "Recent/RecentProjectManager.hpp"
#include "Services/HostFolders.hpp"

#include <memory>
#include <optional>

namespace HS {
class ILogWriter;
class ILoginOperations;
}

namespace Host {

class ILoginDialogs;
class IProjectDialogs;
class ProjectOpener;
class RecentProjectStore;
class SampleLibrary;

// Everything the sample host shares between the service objects it hands to the module: the
// recent list, the sample library and the project opener. Names the preferences file and seeds
// the demo projects on the first run. Each Make... gives a new service object for one entry or
// for the dialog decorator; they all refer to this one, which must outlive the HomeScreen.
class HostServices final : public IEntryServiceFactory {
public:
	HostServices (const HostFolders& folders, IProjectDialogs& projectDialogs, ILoginDialogs& loginDialogs);
	~HostServices () override;
	HostServices (const HostServices&) = delete;
	HostServices& operator= (const HostServices&) = delete;

	std::unique_ptr<HS::IProjectOperations> MakeProjectOperations () override;
	// Recent project managers made after this offer pins, the file manager, the clipboard,
	// the availability answers and undoing removals.
	void EnableRecentActions (RecentActionsDesktop actions);
	std::unique_ptr<HS::IRecentProjectManager> MakeRecentProjectManager () override;
	std::unique_ptr<HS::IRecentProjectOpeningStrategy> MakeOpeningStrategy () override;
	std::unique_ptr<HS::ISampleProjectManager> MakeSampleProjectManager () override;
	std::unique_ptr<HS::ISpecFolderGetter> MakeSpecFolderGetter () override;
	std::unique_ptr<HS::IProductDescriptor> MakeProductDescriptor () override;
	std::unique_ptr<HS::ILoginOperations> MakeLoginOperations ();
	std::unique_ptr<HS::ILogWriter> MakeLogWriter ();

	const HostFolders& GetFolders () const { return folders; }
	RecentProjectStore& GetRecentProjects () { return *store; }
	SampleLibrary& GetSamples () { return *samples; }

private:
	HostFolders folders;
	ILoginDialogs& loginDialogs;
	std::unique_ptr<RecentProjectStore> store;
	std::optional<RecentActionsDesktop> desktop;
	std::unique_ptr<ProjectOpener> opener;
	std::unique_ptr<SampleLibrary> samples;
};

}
