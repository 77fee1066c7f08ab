#include "ContentEntries/HomeEntry.hpp"

#include "ContentEntries/ProjectPageServices.hpp"
#include "Model/EntryIds.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "ResourceIds.hpp"
#include "WebApp/LoggingExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/ProductExtension.hpp"
#include "WebApp/SampleProjectOperationsExtension.hpp"

#include <utility>
#include <vector>

namespace HS {

namespace {

const EntryPresentation Presentation {HomeEntryId,		 Icons::HomeEntryNormal, Icons::HomeEntrySelected,
									  Icons::HomeHeader, StringLists::HomeEntry, "Home Page"};

}

HomeEntry::HomeEntry (std::unique_ptr<IProjectOperations> projectOperations,
					  std::unique_ptr<IRecentProjectManager> recentProjectManager,
					  std::unique_ptr<IRecentProjectOpeningStrategy> openingStrategy,
					  std::unique_ptr<ISampleProjectManager> sampleProjectManager,
					  std::unique_ptr<ISpecFolderGetter> specFolderGetter,
					  std::unique_ptr<IProductDescriptor> productDescriptor) :
	ModuleContentEntry (Presentation),
	projectOperations (std::move (projectOperations)), recentProjectManager (std::move (recentProjectManager)),
	openingStrategy (std::move (openingStrategy)), sampleProjectManager (std::move (sampleProjectManager)),
	specFolderGetter (std::move (specFolderGetter)), productDescriptor (std::move (productDescriptor))
{
}

// These are defaulted here rather than in the header because the owned types are only forward
// declared there.
HomeEntry::HomeEntry (HomeEntry&&) noexcept = default;
HomeEntry& HomeEntry::operator= (HomeEntry&&) noexcept = default;
HomeEntry::~HomeEntry () = default;

std::unique_ptr<WK::TabPage> HomeEntry::CreateContent (const ContentCreationContext& context,
													   IContentNavigator& navigator, ILogWriter& logWriter)
{
	sampleProjectManager->RefreshSampleProjects ();

	const ProjectPageServices services (*projectOperations, *recentProjectManager, *openingStrategy, *specFolderGetter);
	std::vector<std::unique_ptr<IHostAppExtension>> extensions =
		services.FirstExtensions (navigator, "{ key: 'home', type: 'reinit', payload: '' }");
	extensions.push_back (std::make_unique<LoggingExtension> (logWriter));
	extensions.push_back (std::make_unique<ProductExtension> (*productDescriptor));
	extensions.push_back (std::make_unique<NewsProviderExtension> ());
	extensions.push_back (std::make_unique<SampleProjectOperationsExtension> (*sampleProjectManager));
	return services.CreatePage (context, UI::WebAppPage::StartPage::Home, std::move (extensions));
}

}
