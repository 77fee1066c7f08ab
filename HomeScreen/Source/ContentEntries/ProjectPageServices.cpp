#include "ContentEntries/ProjectPageServices.hpp"

#include "Model/ContentCreationContext.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "WebApp/ProjectOperationsExtension.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"

#include <utility>

namespace HS {

ProjectPageServices::ProjectPageServices (IProjectOperations& projectOperations,
										  IRecentProjectManager& recentProjectManager,
										  IRecentProjectOpeningStrategy& openingStrategy,
										  ISpecFolderGetter& specFolderGetter) :
	projectOperations (projectOperations),
	recentProjectManager (recentProjectManager), openingStrategy (openingStrategy), specFolderGetter (specFolderGetter)
{
}

std::vector<std::unique_ptr<IHostAppExtension>> ProjectPageServices::FirstExtensions (IContentNavigator& navigator,
																					  const char* changeMessage) const
{
	std::vector<std::unique_ptr<IHostAppExtension>> extensions;
	extensions.push_back (std::make_unique<ProjectOperationsExtension> (projectOperations));
	extensions.push_back (
		std::make_unique<RecentProjectOperationsExtension> (recentProjectManager, openingStrategy, changeMessage));
	extensions.push_back (std::make_unique<GeneralExtension> (navigator));
	return extensions;
}

std::unique_ptr<WK::TabPage>
ProjectPageServices::CreatePage (const ContentCreationContext& context, UI::WebAppPage::StartPage startPage,
								 std::vector<std::unique_ptr<IHostAppExtension>> extensions) const
{
	return std::make_unique<UI::WebAppPage> (context.TabControl (), context.TabItem (), startPage, specFolderGetter,
											 std::move (extensions));
}

}
