#include "ContentEntries/RecentProjectsEntry.hpp"

#include "Model/EntryIds.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "UserInterface/WebAppPage.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "WebApp/LoggingExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/ProductExtension.hpp"
#include "WebApp/ProjectOperationsExtension.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"
#include "ResourceIds.hpp"

#include <utility>
#include <vector>

namespace HS {

namespace {

const EntryPresentation Presentation {RecentProjectsEntryId, Icons::RecentProjectsEntryNormal, Icons::RecentProjectsEntrySelected, Icons::RecentProjectsHeader, StringLists::RecentProjectsEntry, "Recent Page"};

}

RecentProjectsEntry::RecentProjectsEntry (std::unique_ptr<IProjectOperations> projectOperations,
										  std::unique_ptr<IRecentProjectManager> recentProjectManager,
										  std::unique_ptr<IRecentProjectOpeningStrategy> openingStrategy,
										  std::unique_ptr<ISpecFolderGetter> specFolderGetter,
										  std::unique_ptr<IProductDescriptor> productDescriptor) :
	ModuleContentEntry (Presentation),
	specFolderGetter (std::move (specFolderGetter)), projectOperations (std::move (projectOperations)),
	recentProjectManager (std::move (recentProjectManager)), openingStrategy (std::move (openingStrategy)),
	productDescriptor (std::move (productDescriptor))
{
}

RecentProjectsEntry::RecentProjectsEntry (RecentProjectsEntry&&) noexcept = default;
RecentProjectsEntry& RecentProjectsEntry::operator= (RecentProjectsEntry&&) noexcept = default;
RecentProjectsEntry::~RecentProjectsEntry () = default;

std::unique_ptr<WK::TabPage> RecentProjectsEntry::CreateContent (const ContentCreationContext& context,
																 IContentNavigator& navigator, ILogWriter& logWriter)
{
	std::vector<std::unique_ptr<IHostAppExtension>> extensions;
	extensions.push_back (std::make_unique<ProjectOperationsExtension> (*projectOperations));
	extensions.push_back (std::make_unique<RecentProjectOperationsExtension> (
		*recentProjectManager, *openingStrategy, "{ key: 'recent', type: 'reinit', payload: '' }"));
	extensions.push_back (std::make_unique<GeneralExtension> (navigator));
	extensions.push_back (std::make_unique<ProductExtension> (*productDescriptor));
	extensions.push_back (std::make_unique<NewsProviderExtension> ());
	extensions.push_back (std::make_unique<LoggingExtension> (logWriter));
	return std::make_unique<UI::WebAppPage> (context.TabControl (), context.TabItem (),
											 UI::WebAppPage::StartPage::Recent, *specFolderGetter,
											 std::move (extensions));
}

}
