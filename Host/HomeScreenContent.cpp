/*
 * Fills the home screen's navigator with the chosen entries. RegisterHomeScreenContent builds up
 * to three groups in a fixed order, pages, actions and About, and takes the services each entry
 * needs from the factory. Ownership moves along with the calls: services into the entry, the entry
 * into its group, the group into the registry.
 */
#include "HomeScreenContent.hpp"

#include "ContentEntries/AboutEntry.hpp"
#include "ContentEntries/BrowseProjectEntry.hpp"
#include "ContentEntries/HomeEntry.hpp"
#include "ContentEntries/LearnEntry.hpp"
#include "ContentEntries/NewProjectEntry.hpp"
#include "ContentEntries/NewsEntry.hpp"
#include "ContentEntries/OpenSyncoraEntry.hpp"
#include "ContentEntries/RecentProjectsEntry.hpp"
#include "Model/ContentGroup.hpp"
#include "Model/ContentRegistry.hpp"
#include "Model/GroupId.hpp"
#include "Model/INavigatorItem.hpp"

#include <utility>

namespace Host {

namespace {

// Each group has a fixed id of its own, distinct from the other two.
const HS::GroupId PagesGroupId (KR::Guid ("{6B1D3F0E-5C2A-4E8B-9F41-2D7A0C3E8B51}"));
const HS::GroupId ActionsGroupId (KR::Guid ("{A4E07C92-1B6D-4F3A-8C25-7E9D1B0F4A63}"));
const HS::GroupId AboutGroupId (KR::Guid ("{3F8C2B71-9D4E-4A06-B5E3-C1720D9A6F18}"));

// Compares the id with the known pages in turn and asks the factory only for the services of the
// one that matches. An unknown id gives null, and no service is made for it.
std::unique_ptr<HS::INavigatorItem> MakePage (const HS::EntryId& id, IEntryServiceFactory& services)
{
	if (id == HS::HomeEntryId)
		return std::make_unique<HS::HomeEntry> (services.MakeProjectOperations (), services.MakeRecentProjectManager (),
												services.MakeOpeningStrategy (), services.MakeSampleProjectManager (),
												services.MakeSpecFolderGetter (), services.MakeProductDescriptor ());
	if (id == HS::RecentProjectsEntryId)
		return std::make_unique<HS::RecentProjectsEntry> (
			services.MakeProjectOperations (), services.MakeRecentProjectManager (), services.MakeOpeningStrategy (),
			services.MakeSpecFolderGetter (), services.MakeProductDescriptor ());
	if (id == HS::LearnEntryId)
		return std::make_unique<HS::LearnEntry> (services.MakeSampleProjectManager (), services.MakeSpecFolderGetter (),
												 services.MakeProductDescriptor ());
	if (id == HS::NewsEntryId)
		return std::make_unique<HS::NewsEntry> (services.MakeSpecFolderGetter ());
	return nullptr;
}

}

void RegisterHomeScreenContent (HS::ContentRegistry& registry, IEntryServiceFactory& services,
								const HomeScreenContentChoice& choice)
{
	auto pages = std::make_unique<HS::ContentGroup> (PagesGroupId);
	// The order of the choice becomes the order of the items. Duplicates are not filtered: an id
	// listed twice makes two entries, each with its own services.
	for (const HS::EntryId& id : choice.pages) {
		if (std::unique_ptr<HS::INavigatorItem> page = MakePage (id, services))
			pages->AddItem (std::move (page));
	}
	// This group is registered even when no page was added, unlike the two below, which exist only
	// when chosen.
	registry.AddGroup (std::move (pages));

	if (choice.actions) {
		auto actions = std::make_unique<HS::ContentGroup> (ActionsGroupId);
		// The three entries do not share their project operations; each call to the factory
		// supplies the object for one of them.
		actions->AddItem (std::make_unique<HS::NewProjectEntry> (services.MakeProjectOperations ()));
		actions->AddItem (std::make_unique<HS::BrowseProjectEntry> (services.MakeProjectOperations ()));
		actions->AddItem (std::make_unique<HS::OpenSyncoraEntry> (services.MakeProjectOperations ()));
		registry.AddGroup (std::move (actions));
	}

	if (choice.about) {
		auto about = std::make_unique<HS::ContentGroup> (AboutGroupId);
		about->AddItem (std::make_unique<HS::AboutEntry> ());
		registry.AddGroup (std::move (about));
	}
}

}
