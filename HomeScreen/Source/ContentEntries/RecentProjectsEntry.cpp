#include "ContentEntries/RecentProjectsEntry.hpp"

#include "ContentEntries/ProjectPageServices.hpp"
#include "Model/EntryIds.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "ResourceIds.hpp"
#include "WebApp/LoggingExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/ProductExtension.hpp"

#include <utility>
#include <vector>

namespace HS {

namespace {

const EntryPresentation Presentation {
	RecentProjectsEntryId,		 Icons::RecentProjectsEntryNormal, Icons::RecentProjectsEntrySelected,
	Icons::RecentProjectsHeader, StringLists::RecentProjectsEntry, "Recent Page"};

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

// Defaulted in this file because unique_ptr needs the complete ProjectPageServices type to delete
// it. A moved-from entry has null services, so CreateContent must not be called on it.
RecentProjectsEntry::RecentProjectsEntry (RecentProjectsEntry&&) noexcept = default;
RecentProjectsEntry& RecentProjectsEntry::operator= (RecentProjectsEntry&&) noexcept = default;
RecentProjectsEntry::~RecentProjectsEntry () = default;

std::unique_ptr<WK::TabPage> RecentProjectsEntry::CreateContent (const ContentCreationContext& context,
																 IContentNavigator& navigator, ILogWriter& logWriter)
{
	const ProjectPageServices services (*projectOperations, *recentProjectManager, *openingStrategy, *specFolderGetter);
	std::vector<std::unique_ptr<IHostAppExtension>> extensions =
		services.FirstExtensions (navigator, "{ key: 'recent', type: 'reinit', payload: '' }");
	extensions.push_back (std::make_unique<ProductExtension> (*productDescriptor));
	extensions.push_back (std::make_unique<NewsProviderExtension> ());
	extensions.push_back (std::make_unique<LoggingExtension> (logWriter));
	return services.CreatePage (context, UI::WebAppPage::StartPage::Recent, std::move (extensions));
}

}
