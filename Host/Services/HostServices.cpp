/*
 * Builds the shared recent list, project opener and sample library once, then wraps them in small
 * service objects on request. The constructor's order matters: folders come first, then the
 * preferences file, the store, the opener and the samples, each step using earlier ones. The Make
 * methods pass references to these shared objects or paths from the folders, so services made for
 * different entries see the same state.
 */
#include "Services/HostServices.hpp"

#include "Account/LoginOperations.hpp"
#include "KR/Pref/PreferencesFile.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Projects/ProjectOperations.hpp"
#include "Recent/DemoProjectSeeder.hpp"
#include "Recent/RecentProjectManager.hpp"
#include "Recent/RecentProjectOpeningStrategy.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Samples/SampleLibrary.hpp"
#include "Samples/SampleProjectManager.hpp"
#include "Services/ProductDescriptor.hpp"
#include "Services/SpecFolderGetter.hpp"
#include "Services/UsageLogWriter.hpp"

namespace Host {

HostServices::HostServices (const HostFolders& folders, IProjectDialogs& projectDialogs, ILoginDialogs& loginDialogs) :
	folders (folders), loginDialogs (loginDialogs)
{
	// With an error code given, create_directories reports a failure there instead of throwing, so
	// one bad folder does not end construction.
	std::error_code error;
	for (const auto& folder : {folders.data, folders.config, folders.cache, folders.projects, folders.samples})
		std::filesystem::create_directories (folder, error);
	// Set before OptionsFromPreferences is called for the sample library below.
	KRPref::SetPreferencesFile (folders.PreferencesFile ());
	store = std::make_unique<RecentProjectStore> (folders.data);
	if (store->IsFirstRun ())
		SeedDemoProjects (*store, folders.projects, folders.data / "Images");
	// The list never looks at project files on the main thread: a dead mount would freeze it.
	store->AttachChecker (std::make_unique<AvailabilityChecker> ());
	// The opener keeps a reference to the store, and the library is given the opener; members are
	// destroyed in reverse order, so users go before what they use.
	opener = std::make_unique<ProjectOpener> (*store, projectDialogs);
	samples = std::make_unique<SampleLibrary> (folders.samples, *opener, SampleLibrary::OptionsFromPreferences ());
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
HostServices::~HostServices () = default;

std::unique_ptr<HS::IProjectOperations> HostServices::MakeProjectOperations ()
{
	return std::make_unique<ProjectOperations> (*opener, folders.projects);
}

void HostServices::EnableRecentActions (RecentActionsDesktop actions)
{
	desktop = std::move (actions);
}

std::unique_ptr<HS::IRecentProjectManager> HostServices::MakeRecentProjectManager ()
{
	// The pointer leads into this object's optional, and is null until EnableRecentActions has
	// been called.
	return std::make_unique<RecentProjectManager> (*store, desktop.has_value () ? &*desktop : nullptr);
}

std::unique_ptr<HS::IRecentProjectOpeningStrategy> HostServices::MakeOpeningStrategy ()
{
	return std::make_unique<RecentProjectOpeningStrategy> ();
}

std::unique_ptr<HS::ISampleProjectManager> HostServices::MakeSampleProjectManager ()
{
	return std::make_unique<SampleProjectManager> (*samples);
}

std::unique_ptr<HS::ISpecFolderGetter> HostServices::MakeSpecFolderGetter ()
{
	return std::make_unique<SpecFolderGetter> (folders.cache);
}

std::unique_ptr<HS::IProductDescriptor> HostServices::MakeProductDescriptor ()
{
	return std::make_unique<ProductDescriptor> (folders.HostConfigurationFile ());
}

std::unique_ptr<HS::ILoginOperations> HostServices::MakeLoginOperations ()
{
	return std::make_unique<LoginOperations> (loginDialogs);
}

std::unique_ptr<HS::ILogWriter> HostServices::MakeLogWriter ()
{
	return std::make_unique<UsageLogWriter> (folders.UsageLogFile ());
}

}
