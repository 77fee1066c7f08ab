/*
 * Builds a complete home screen dialog for the integration tests and then finds its pages, browser
 * engines and buttons. The constructor turns route names into content entries, registers them with
 * services made by the local factory, and creates the dialog before the decorator that works on
 * it. The lookups walk the dialog's item records: GetPages collects the tab pages, FindPage picks
 * one by route, and FindEngine and Show build on FindPage. The pointers handed out do not own what
 * they point to.
 */
#include "Runner/HomeScreenSession.hpp"

#include "HomeScreenContent.hpp"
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
#include <optional>

namespace HS::Integration {

namespace {

// The recording services, made for the entries as the sample host makes its own.
class RecordingServiceFactory final : public Host::IEntryServiceFactory {
public:
	// Keeps references only, so the options and the record must outlive the factory. The
	// constructor below uses it as a local.
	RecordingServiceFactory (const SessionOptions& options, HostRecord& record) : options (options), record (record) {}

	std::unique_ptr<IProjectOperations> MakeProjectOperations () override
	{
		return Integration::MakeProjectOperations (record);
	}
	std::unique_ptr<IRecentProjectManager> MakeRecentProjectManager () override
	{
		return Integration::MakeRecentProjectManager (record);
	}
	std::unique_ptr<IRecentProjectOpeningStrategy> MakeOpeningStrategy () override
	{
		// The Integration:: prefix is needed: inside the class the plain name means this method,
		// which would call itself without end.
		return Integration::MakeOpeningStrategy ();
	}
	std::unique_ptr<ISampleProjectManager> MakeSampleProjectManager () override
	{
		return options.makeSampleProjectManager ? options.makeSampleProjectManager ()
												: Integration::MakeSampleProjectManager (record);
	}
	std::unique_ptr<ISpecFolderGetter> MakeSpecFolderGetter () override
	{
		return Integration::MakeSpecFolderGetter (record);
	}
	std::unique_ptr<IProductDescriptor> MakeProductDescriptor () override
	{
		return Integration::MakeProductDescriptor ();
	}

private:
	const SessionOptions& options;
	HostRecord& record;
};

// An unknown name gives nullopt instead of an error. The match is exact, so "Home" is unknown.
std::optional<EntryId> PageEntry (const std::string& route)
{
	if (route == "home")
		return HomeEntryId;
	if (route == "recent")
		return RecentProjectsEntryId;
	if (route == "learn")
		return LearnEntryId;
	if (route == "news")
		return NewsEntryId;
	return std::nullopt;
}

bool EndsWith (const std::string& text, const std::string& end)
{
	// The length test comes first because the subtraction is unsigned and would wrap for a text
	// shorter than the end.
	return text.size () >= end.size () && text.compare (text.size () - end.size (), end.size (), end) == 0;
}

}

HomeScreenSession::HomeScreenSession (const SessionOptions& options, HostRecord& record) :
	homeScreen (std::make_unique<HS::HomeScreen> ())
{
	// The runner has no About page: its tests look at the web pages.
	Host::HomeScreenContentChoice choice {.pages = {}, .actions = options.actions, .about = false};
	for (const std::string& route : options.pages) {
		// Both lists grow together, so routes[i] names the page of choice.pages[i]. For {"home",
		// "about", "learn"} the routes become {"home", "learn"}.
		if (std::optional<EntryId> entry = PageEntry (route)) {
			choice.pages.push_back (*entry);
			routes.push_back (route);
		}
	}
	RecordingServiceFactory services (options, record);
	Host::RegisterHomeScreenContent (homeScreen->ContentRegistry (), services, choice);
	// With no page accepted the start entry is still Home, as front () needs a non-empty list.
	EntryId start = choice.pages.empty () ? HomeEntryId : choice.pages.front ();
	dialog = std::make_unique<WK::Dialog> (HS::LibResModule (), UI::HomeScreenDialogDecorator::GetResId ());
	decorator = std::make_unique<UI::HomeScreenDialogDecorator> (
		UI::HomeScreenDialogContext (*dialog, *homeScreen, start), MakeLoginOperations (), MakeLogWriter (record));
}

HomeScreenSession::~HomeScreenSession ()
{
	// The decorator was given the dialog and the home screen, so it goes first and the home screen
	// last.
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
			// Tab items without a page are left out, so an index here can differ from the tab's
			// own number.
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
	// Equal counts let the position decide, whatever the pages have loaded: with routes {"home",
	// "learn"}, "learn" is pages[1]. A route not in the list gives nullptr without a look at the
	// addresses.
	if (pages.size () == routes.size ()) {
		auto found = std::find (routes.begin (), routes.end (), route);
		return found != routes.end () ? pages[static_cast<std::size_t> (found - routes.begin ())] : nullptr;
	}
	for (WK::TabPage* page : pages) {
		const WK::ItemRecord* record = page->FindRecord (1);
		if (record == nullptr || record->kind != WK::ItemKind::Browser)
			continue;
		auto* engine = dynamic_cast<WK::Gtk::WebKitBrowserEngine*> (record->browserEngine.get ());
		// When the counts differ, the page is known by its document's address, which for "learn"
		// must end in "#/learn".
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
		// Pages without a WebKit engine are skipped, so the result need not line up with the
		// routes.
		if (auto* engine = dynamic_cast<WK::Gtk::WebKitBrowserEngine*> (record->browserEngine.get ()))
			engines.push_back (engine);
	}
	return engines;
}

short HomeScreenSession::FindNavigatorButton (const std::string& text) const
{
	for (short index : dialog->GetItemNumbers ()) {
		const WK::ItemRecord* record = dialog->FindRecord (index);
		// The text must match exactly, and the first such button in item order wins.
		if (record != nullptr && record->kind == WK::ItemKind::Button && record->text.ToUtf8 () == text)
			return index;
	}
	return 0;
}

}
