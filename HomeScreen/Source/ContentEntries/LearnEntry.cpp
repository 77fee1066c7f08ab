#include "ContentEntries/LearnEntry.hpp"

#include "ContentEntries/EntryResources.hpp"
#include "Model/EntryIds.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "UserInterface/WebAppPage.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "WebApp/LoggingExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/ProductExtension.hpp"
#include "WebApp/ProjectOperationsExtension.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"
#include "WebApp/SampleProjectOperationsExtension.hpp"

#include <utility>
#include <vector>

namespace HS {

LearnEntry::LearnEntry (std::unique_ptr<ISampleProjectManager> sampleProjectManager, std::unique_ptr<ISpecFolderGetter> specFolderGetter,
				std::unique_ptr<IProductDescriptor> productDescriptor) :
	sampleProjectManager (std::move (sampleProjectManager)),
	specFolderGetter (std::move (specFolderGetter)),
	productDescriptor (std::move (productDescriptor))
{
}

LearnEntry::LearnEntry (LearnEntry&&) noexcept = default;
LearnEntry& LearnEntry::operator= (LearnEntry&&) noexcept = default;
LearnEntry::~LearnEntry () = default;

EntryId LearnEntry::Id ()
{
	return LearnEntryId;
}

WK::Icon LearnEntry::Icon ()
{
	return ModuleIcon (32014);
}

WK::Icon LearnEntry::SelectedIcon ()
{
	return ModuleIcon (32024);
}

KR::UniString LearnEntry::Text ()
{
	return ModuleString (31007, 1);
}

KR::UniString LearnEntry::UsageId ()
{
	return "Learn Page";
}

WK::Icon LearnEntry::HeaderIcon ()
{
	return ModuleIcon (32013);
}

KR::UniString LearnEntry::HeaderText ()
{
	return ModuleString (31007, 2);
}

std::unique_ptr<WK::TabPage> LearnEntry::CreateContent (const ContentCreationContext& context, IContentNavigator& navigator,
											   ILogWriter& logWriter)
{
	sampleProjectManager->RefreshSampleProjects ();

	std::vector<std::unique_ptr<IHostAppExtension>> extensions;
	extensions.push_back (std::make_unique<GeneralExtension> (navigator));
	extensions.push_back (std::make_unique<LoggingExtension> (logWriter));
	extensions.push_back (std::make_unique<NewsProviderExtension> ());
	extensions.push_back (std::make_unique<ProductExtension> (*productDescriptor));
	extensions.push_back (std::make_unique<SampleProjectOperationsExtension> (*sampleProjectManager));
	return std::make_unique<UI::WebAppPage> (context.TabControl (), context.TabItem (), UI::WebAppPage::StartPage::Learn,
											 *specFolderGetter, std::move (extensions));
}

void LearnEntry::OnSelected ()
{
}

}
