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
class IProductDescriptor;
class IProjectOperations;
class IRecentProjectManager;
class IRecentProjectOpeningStrategy;
class ISpecFolderGetter;

// What the Home and Recent entries share: the host's project services they are given, the
// extensions their pages begin with, and the page itself.
class ProjectPageServices final {
public:
	ProjectPageServices (std::unique_ptr<IProjectOperations> projectOperations,
						 std::unique_ptr<IRecentProjectManager> recentProjectManager,
						 std::unique_ptr<IRecentProjectOpeningStrategy> openingStrategy,
						 std::unique_ptr<ISpecFolderGetter> specFolderGetter,
						 std::unique_ptr<IProductDescriptor> productDescriptor);
	~ProjectPageServices ();

	// The project operations, the recent list (which posts `changeMessage` to the page when it
	// changes) and the general functions, in this order.
	std::vector<std::unique_ptr<IHostAppExtension>> FirstExtensions (IContentNavigator& navigator,
																	 const char* changeMessage) const;
	IProductDescriptor& ProductDescriptor () const { return *productDescriptor; }

	std::unique_ptr<WK::TabPage> CreatePage (const ContentCreationContext& context, UI::WebAppPage::StartPage startPage,
											 std::vector<std::unique_ptr<IHostAppExtension>> extensions) const;

private:
	std::unique_ptr<IProjectOperations> projectOperations;
	std::unique_ptr<IRecentProjectManager> recentProjectManager;
	std::unique_ptr<IRecentProjectOpeningStrategy> openingStrategy;
	std::unique_ptr<ISpecFolderGetter> specFolderGetter;
	std::unique_ptr<IProductDescriptor> productDescriptor;
};

}
