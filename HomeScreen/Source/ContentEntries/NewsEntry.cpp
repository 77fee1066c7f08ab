#include "ContentEntries/NewsEntry.hpp"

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

NewsEntry::NewsEntry (std::unique_ptr<ISpecFolderGetter> specFolderGetter) :
	specFolderGetter (std::move (specFolderGetter))
{
}

NewsEntry::NewsEntry (NewsEntry&&) noexcept = default;
NewsEntry& NewsEntry::operator= (NewsEntry&&) noexcept = default;
NewsEntry::~NewsEntry () = default;

EntryId NewsEntry::Id ()
{
	return NewsEntryId;
}

WK::Icon NewsEntry::Icon ()
{
	return ModuleIcon (32016);
}

WK::Icon NewsEntry::SelectedIcon ()
{
	return ModuleIcon (32025);
}

KR::UniString NewsEntry::Text ()
{
	return ModuleString (31008, 1);
}

KR::UniString NewsEntry::UsageId ()
{
	return "News Page";
}

WK::Icon NewsEntry::HeaderIcon ()
{
	return ModuleIcon (32015);
}

KR::UniString NewsEntry::HeaderText ()
{
	return ModuleString (31008, 2);
}

std::unique_ptr<WK::TabPage> NewsEntry::CreateContent (const ContentCreationContext& context, IContentNavigator& navigator,
											   ILogWriter& logWriter)
{
	std::vector<std::unique_ptr<IHostAppExtension>> extensions;
	extensions.push_back (std::make_unique<GeneralExtension> (navigator));
	extensions.push_back (std::make_unique<NewsProviderExtension> ());
	extensions.push_back (std::make_unique<LoggingExtension> (logWriter));
	return std::make_unique<UI::WebAppPage> (context.TabControl (), context.TabItem (), UI::WebAppPage::StartPage::News,
											 *specFolderGetter, std::move (extensions));
}

void NewsEntry::OnSelected ()
{
}

}
