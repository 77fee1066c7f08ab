#pragma once

#include "UserInterface/WebAppPage.hpp"
#include "WebApp/IHostAppExtension.hpp"

#include <memory>
#include <vector>

namespace WK {
class TabPage;
}

namespace HS {

class ContentCreationContext;
class IContentNavigator;
class IProjectOperations;
class IRecentProjectManager;
class IRecentProjectOpeningStrategy;
class ISpecFolderGetter;

// What the Home and Recent pages share: the extensions they begin with and the page itself. It
// only refers to the services; each entry owns them, in the member order that sets when they end.
class ProjectPageServices final {
public:
	ProjectPageServices (IProjectOperations& projectOperations, IRecentProjectManager& recentProjectManager,
						 IRecentProjectOpeningStrategy& openingStrategy, ISpecFolderGetter& specFolderGetter);

	// The project operations, the recent list (which posts `changeMessage` to the page when it
	// changes) and the general functions, in this order.
	std::vector<std::unique_ptr<IHostAppExtension>> FirstExtensions (IContentNavigator& navigator,
																	 const char* changeMessage) const;

	std::unique_ptr<WK::TabPage> CreatePage (const ContentCreationContext& context, UI::WebAppPage::StartPage startPage,
											 std::vector<std::unique_ptr<IHostAppExtension>> extensions) const;

private:
	IProjectOperations& projectOperations;
	IRecentProjectManager& recentProjectManager;
	IRecentProjectOpeningStrategy& openingStrategy;
	ISpecFolderGetter& specFolderGetter;
};

}
