/*
 * Builds the News page from the smallest set of extensions among the content entries: navigation,
 * news and logging. The entry owns only the folder getter, so CreateContent has nothing to refresh
 * and goes straight to assembling the page.
 */
#include "ContentEntries/NewsEntry.hpp"

#include "Model/EntryIds.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "ResourceIds.hpp"
#include "UserInterface/WebAppPage.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "WebApp/LoggingExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"

#include <utility>
#include <vector>

namespace HS {

namespace {

const EntryPresentation Presentation {NewsEntryId,		 Icons::NewsEntryNormal, Icons::NewsEntrySelected,
									  Icons::NewsHeader, StringLists::NewsEntry, "News Page"};

}

NewsEntry::NewsEntry (std::unique_ptr<ISpecFolderGetter> specFolderGetter) :
	ModuleContentEntry (Presentation), specFolderGetter (std::move (specFolderGetter))
{
}

// Defaulted where ISpecFolderGetter is complete, as the header only forward declares it.
NewsEntry::NewsEntry (NewsEntry&&) noexcept = default;
NewsEntry& NewsEntry::operator= (NewsEntry&&) noexcept = default;
NewsEntry::~NewsEntry () = default;

std::unique_ptr<WK::TabPage> NewsEntry::CreateContent (const ContentCreationContext& context,
													   IContentNavigator& navigator, ILogWriter& logWriter)
{
	std::vector<std::unique_ptr<IHostAppExtension>> extensions;
	extensions.push_back (std::make_unique<GeneralExtension> (navigator));
	extensions.push_back (std::make_unique<NewsProviderExtension> ());
	extensions.push_back (std::make_unique<LoggingExtension> (logWriter));
	// The page opens at the News start page and takes over the extensions; the folder getter still
	// belongs to the entry.
	return std::make_unique<UI::WebAppPage> (context.TabControl (), context.TabItem (), UI::WebAppPage::StartPage::News,
											 *specFolderGetter, std::move (extensions));
}

}
