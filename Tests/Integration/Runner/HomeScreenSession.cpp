#include "Runner/HomeScreenSession.hpp"

#include "ContentEntries/BrowseProjectEntry.hpp"
#include "ContentEntries/HomeEntry.hpp"
#include "ContentEntries/LearnEntry.hpp"
#include "ContentEntries/NewProjectEntry.hpp"
#include "ContentEntries/NewsEntry.hpp"
#include "ContentEntries/OpenSyncoraEntry.hpp"
#include "ContentEntries/RecentProjectsEntry.hpp"
#include "Model/ContentGroup.hpp"
#include "Model/EntryIds.hpp"
#include "Model/HomeScreen.hpp"
#include "ModuleResources.hpp"
#include "UserInterface/HomeScreenDialogContext.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "WK/Browser.hpp"
#include "WK/Button.hpp"
#include "WK/Dialog.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"
#include "WK/Panel.hpp"
#include "WK/SimpleTab.hpp"
#include "WK/TabPage.hpp"

#include <algorithm>

namespace HS::Integration {

namespace {

const KR::Guid ActionGroupGuid ("{6B1C3F0E-2D4A-4B8E-9C61-0A7D5E3F2B11}");
const KR::Guid PageGroupGuid ("{0F9E8D7C-6B5A-4938-8271-6A5B4C3D2E1F}");

std::unique_ptr<ISampleProjectManager> MakeSamples (const SessionOptions& options, HostRecord& record)
{
	return options.makeSampleProjectManager ? options.makeSampleProjectManager () : MakeSampleProjectManager (record);
}

std::unique_ptr<INavigatorItem> MakePage (const std::string& route, const SessionOptions& options, HostRecord& record)
{
	if (route == "home")
		return std::make_unique<HomeEntry> (MakeProjectOperations (record), MakeRecentProjectManager (record),
											MakeOpeningStrategy (), MakeSamples (options, record),
											MakeSpecFolderGetter (record), MakeProductDescriptor ());
	if (route == "recent")
		return std::make_unique<RecentProjectsEntry> (MakeProjectOperations (record), MakeRecentProjectManager (record),
													  MakeOpeningStrategy (), MakeSpecFolderGetter (record),
													  MakeProductDescriptor ());
	if (route == "learn")
		return std::make_unique<LearnEntry> (MakeSamples (options, record), MakeSpecFolderGetter (record),
											 MakeProductDescriptor ());
	if (route == "news")
		return std::make_unique<NewsEntry> (MakeSpecFolderGetter (record));
	return nullptr;
}

bool EndsWith (const std::string& text, const std::string& end)
{
	return text.size () >= end.size () && text.compare (text.size () - end.size (), end.size (), end) == 0;
}

}

HomeScreenSession::HomeScreenSession (const SessionOptions& options, HostRecord& record) :
	homeScreen (std::make_unique<HS::HomeScreen> ())
{
	if (options.actions) {
		auto actions = std::make_unique<ContentGroup> (GroupId (ActionGroupGuid));
		actions->AddItem (std::make_unique<NewProjectEntry> (MakeProjectOperations (record)));
		actions->AddItem (std::make_unique<BrowseProjectEntry> (MakeProjectOperations (record)));
		actions->AddItem (std::make_unique<OpenSyncoraEntry> (MakeProjectOperations (record)));
		homeScreen->ContentRegistry ().AddGroup (std::move (actions));
	}
	auto pages = std::make_unique<ContentGroup> (GroupId (PageGroupGuid));
	for (const std::string& route : options.pages) {
		if (std::unique_ptr<INavigatorItem> page = MakePage (route, options, record)) {
			pages->AddItem (std::move (page));
			routes.push_back (route);
		}
	}
	EntryId start = options.pages.empty () || options.pages.front () == "home" ? HomeEntryId
					: options.pages.front () == "recent"					   ? RecentProjectsEntryId
					: options.pages.front () == "learn"						   ? LearnEntryId
																			   : NewsEntryId;
	homeScreen->ContentRegistry ().AddGroup (std::move (pages));
	dialog = std::make_unique<WK::Dialog> (HS::LibResModule (), UI::HomeScreenDialogDecorator::GetResId ());
	decorator = std::make_unique<UI::HomeScreenDialogDecorator> (
		UI::HomeScreenDialogContext (*dialog, *homeScreen, start), MakeLoginOperations (), MakeLogWriter (record));
}

HomeScreenSession::~HomeScreenSession ()
{
	decorator.reset ();
	dialog.reset ();
	homeScreen.reset ();
}

std::vector<WK::TabPage*> HomeScreenSession::GetPages () const
{
	std::vector<WK::TabPage*> pages;
	for (short index : dialog->GetItemNumbers ()) {
		const WK::ItemRecord* record = dialog->FindRecord (index);
		if (record == nullptr || !WK::IsTabControlKind (record->kind))
			continue;
		for (const WK::TabItemState& tabItem : record->tabItems) {
			if (tabItem.page != nullptr)
				pages.push_back (tabItem.page);
		}
	}
	return pages;
}

WK::Gtk::WebKitBrowserEngine* HomeScreenSession::FindEngine (const std::string& route) const
{
	WK::TabPage* page = FindPage (route);
	if (page == nullptr)
		return nullptr;
	return dynamic_cast<WK::Gtk::WebKitBrowserEngine*> (page->FindRecord (1)->browserEngine.get ());
}

bool HomeScreenSession::Show (const std::string& route) const
{
	WK::TabPage* page = FindPage (route);
	if (page == nullptr)
		return false;
	WK::SimpleTab (*dialog, 1).SelectItem (page->GetTabItem ());
	return true;
}

WK::TabPage* HomeScreenSession::FindPage (const std::string& route) const
{
	// The content entries' pages sit on the tab items in the order the pages were made.
	std::vector<WK::TabPage*> pages = GetPages ();
	if (pages.size () == routes.size ()) {
		auto found = std::find (routes.begin (), routes.end (), route);
		return found != routes.end () ? pages[static_cast<std::size_t> (found - routes.begin ())] : nullptr;
	}
	for (WK::TabPage* page : pages) {
		const WK::ItemRecord* record = page->FindRecord (1);
		if (record == nullptr || record->kind != WK::ItemKind::Browser)
			continue;
		auto* engine = dynamic_cast<WK::Gtk::WebKitBrowserEngine*> (record->browserEngine.get ());
		if (engine != nullptr && EndsWith (engine->GetDocumentUrl ().ToUtf8 (), "#/" + route))
			return page;
	}
	return nullptr;
}

std::vector<WK::Gtk::WebKitBrowserEngine*> HomeScreenSession::GetEngines () const
{
	std::vector<WK::Gtk::WebKitBrowserEngine*> engines;
	for (WK::TabPage* page : GetPages ()) {
		const WK::ItemRecord* record = page->FindRecord (1);
		if (record == nullptr)
			continue;
		if (auto* engine = dynamic_cast<WK::Gtk::WebKitBrowserEngine*> (record->browserEngine.get ()))
			engines.push_back (engine);
	}
	return engines;
}

short HomeScreenSession::FindNavigatorButton (const std::string& text) const
{
	for (short index : dialog->GetItemNumbers ()) {
		const WK::ItemRecord* record = dialog->FindRecord (index);
		if (record != nullptr && record->kind == WK::ItemKind::Button && record->text.ToUtf8 () == text)
			return index;
	}
	return 0;
}

}
