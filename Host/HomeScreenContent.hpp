#pragma once

#include "Model/EntryId.hpp"
#include "Model/EntryIds.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/ISpecFolderGetter.hpp"

#include <memory>
#include <vector>

namespace HS {
class ContentRegistry;
}

namespace Host {

// Makes the host services that the home screen's entries own: each call gives a new object for
// one entry. The sample host makes real ones over its shared stores, the integration runner
// recording ones; both register the same entries with them.
class IEntryServiceFactory {
public:
	virtual ~IEntryServiceFactory () = default;

	virtual std::unique_ptr<HS::IProjectOperations> MakeProjectOperations () = 0;
	virtual std::unique_ptr<HS::IRecentProjectManager> MakeRecentProjectManager () = 0;
	virtual std::unique_ptr<HS::IRecentProjectOpeningStrategy> MakeOpeningStrategy () = 0;
	virtual std::unique_ptr<HS::ISampleProjectManager> MakeSampleProjectManager () = 0;
	virtual std::unique_ptr<HS::ISpecFolderGetter> MakeSpecFolderGetter () = 0;
	virtual std::unique_ptr<HS::IProductDescriptor> MakeProductDescriptor () = 0;
};

// Which entries a home screen has; by default all of them, as the sample host shows them.
struct HomeScreenContentChoice {
	// The content pages in navigator order, out of Home, Recent projects, Learn and News.
	std::vector<HS::EntryId> pages {HS::HomeEntryId, HS::RecentProjectsEntryId, HS::LearnEntryId, HS::NewsEntryId};
	// New project, Browse for a project and Join a shared project.
	bool actions = true;
	bool about = true;
};

// Registers the entries in their navigator groups: the content pages, the actions, About. A page
// that is not a content page is left out.
void RegisterHomeScreenContent (HS::ContentRegistry& registry, IEntryServiceFactory& services,
								const HomeScreenContentChoice& choice = {});

}
