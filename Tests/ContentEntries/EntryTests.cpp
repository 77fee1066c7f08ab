/*
 * Checks the home screen's web entries and action entries against recording services, without a
 * screen. The fixture creates pages on a tab control, reads the function names a page's browser
 * engine publishes, and compares them with names taken from single extensions or from the declared
 * contract. Services that share the fixture's journal write their calls and their destruction into
 * it, so one comparison covers both what happened and in which order. Pages have to end before the
 * entry whose services they use, which the tests get from declaration order or an explicit reset.
 */
#include "ContentEntries/BrowseProjectEntry.hpp"
#include "ContentEntries/HomeEntry.hpp"
#include "ContentEntries/LearnEntry.hpp"
#include "ContentEntries/NewProjectEntry.hpp"
#include "ContentEntries/NewsEntry.hpp"
#include "ContentEntries/OpenSyncoraEntry.hpp"
#include "ContentEntries/RecentProjectsEntry.hpp"

#include "LD/Resources.hpp"
#include "Model/EntryIds.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IRecentActions.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "Support/Fakes/FolderGetter.hpp"
#include "Support/Fakes/Journal.hpp"
#include "Support/Fakes/RecordingLogWriter.hpp"
#include "Support/Fakes/RecordingNavigator.hpp"
#include "Support/Fakes/RecordingOpeningStrategy.hpp"
#include "Support/Fakes/RecordingProductDescriptor.hpp"
#include "Support/Fakes/RecordingProjectOperations.hpp"
#include "Support/Fakes/RecordingRecentProjectManager.hpp"
#include "Support/Fakes/RecordingSampleProjectManager.hpp"
#include "Support/TemporaryFolder.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "UserInterface/WebAppPage.hpp"
#include "WB/Json.hpp"
#include "WB/Object.hpp"
#include "WK/Browser.hpp"
#include "WK/BrowserTesting.hpp"
#include "WK/Dialog.hpp"
#include "WK/HeadlessBrowser.hpp"
#include "WK/HeadlessBrowserEngine.hpp"
#include "WK/SimpleTab.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "WebApp/HostAppExtensionSet.hpp"
#include "WebApp/HostFunctions.hpp"
#include "WebApp/LoggingExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/ProductExtension.hpp"
#include "WebApp/ProjectOperationsExtension.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"
#include "WebApp/SampleProjectOperationsExtension.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace HS::Testing;

// The function names one extension publishes, in its table order.
std::vector<std::string> NamesOf (std::unique_ptr<HS::IHostAppExtension> extension)
{
	// Runs the extension through the same registration as a real page, but alone on a headless
	// browser, and reads the names back from the engine. The set is declared after the browser it
	// was given and so ends before it.
	WK::HeadlessBrowser browser;
	std::vector<std::unique_ptr<HS::IHostAppExtension>> one;
	// A braced initializer list would have to copy the unique_ptr, so the element is moved in.
	one.push_back (std::move (extension));
	HS::HostAppExtensionSet set (browser, std::move (one));
	browser.RegisterScriptObject (set.CreateHostAppObject ());
	std::vector<std::string> names;
	for (const KR::UniString& name : WK::Testing::EngineOf (browser).FunctionNames ())
		names.push_back (name.ToUtf8 ());
	return names;
}

// Joins the lists in the order given and keeps duplicates, so a function published twice still
// shows up as a difference in a comparison.
std::vector<std::string> Concatenated (std::initializer_list<std::vector<std::string>> parts)
{
	std::vector<std::string> all;
	for (const auto& part : parts)
		all.insert (all.end (), part.begin (), part.end ());
	return all;
}

// Holds the dialog, the tab control and the fakes the tests share, and builds entries over
// recording services. Expected function tables come from the small helpers that pass one extension
// to NamesOf; a test joins them in the order a page should have. Entries and pages are locals of
// the tests, so they end before these members do.
class Entry : public testing::Test {
protected:
	Entry () :
		dialog (HS::UI::HomeScreenDialogDecorator::GetLibResModule (), HS::UI::HomeScreenDialogDecorator::GetResId ()),
		tabControl (dialog, 1)
	{
	}

	std::unique_ptr<WK::TabPage> Create (HS::IContentItem& entry)
	{
		// Each page needs a tab item of its own. The count after appending is the number of the
		// new item, since tab items count from 1. The caller owns the page returned.
		tabControl.AppendItem ();
		return entry.CreateContent (HS::ContentCreationContext (tabControl, tabControl.GetItemCount ()), navigator,
									logWriter);
	}

	static std::vector<std::string> FunctionNames (WK::TabPage& page)
	{
		std::vector<std::string> names;
		// Item 1 of a web page's panel is its browser control; the binding made here is temporary,
		// and the names come from the engine behind it.
		for (const KR::UniString& name : WK::Testing::EngineOf (WK::Browser (page, 1)).FunctionNames ())
			names.push_back (name.ToUtf8 ());
		return names;
	}

	// Makes a new getter at each call, because an entry takes ownership of its own; all of them
	// name the same temporary folder.
	std::unique_ptr<HS::ISpecFolderGetter> Folder () { return std::make_unique<FolderGetter> (spec.Path ()); }

	// The entries over recording services, or over the recent list and sample manager given.
	HS::HomeEntry
	Home (std::unique_ptr<HS::IRecentProjectManager> recentList = std::make_unique<RecordingRecentProjectManager> (),
		  std::unique_ptr<HS::ISampleProjectManager> sampleManager = std::make_unique<RecordingSampleProjectManager> ())
	{
		// Default arguments are evaluated anew at each call, so two entries made this way have
		// separate services. A test that wants to watch a service passes in its own, for example
		// one that writes to the journal.
		return HS::HomeEntry (std::make_unique<RecordingProjectOperations> (), std::move (recentList),
							  std::make_unique<RecordingOpeningStrategy> (), std::move (sampleManager), Folder (),
							  std::make_unique<RecordingProductDescriptor> ());
	}
	HS::RecentProjectsEntry
	Recent (std::unique_ptr<HS::IRecentProjectManager> recentList = std::make_unique<RecordingRecentProjectManager> ())
	{
		return HS::RecentProjectsEntry (std::make_unique<RecordingProjectOperations> (), std::move (recentList),
										std::make_unique<RecordingOpeningStrategy> (), Folder (),
										std::make_unique<RecordingProductDescriptor> ());
	}
	HS::LearnEntry Learn (
		std::unique_ptr<HS::ISampleProjectManager> sampleManager = std::make_unique<RecordingSampleProjectManager> ())
	{
		return HS::LearnEntry (std::move (sampleManager), Folder (), std::make_unique<RecordingProductDescriptor> ());
	}

	// Reference extensions over throw-away services, for the expected function tables.
	RecordingProjectOperations operations;
	RecordingRecentProjectManager recent;
	RecordingOpeningStrategy strategy;
	RecordingSampleProjectManager samples;
	RecordingProductDescriptor product;
	RecordingNavigator navigator;
	RecordingLogWriter logWriter;

	// These helpers use the fixture's own fakes, not the services inside an entry, so working out
	// an expected table leaves the records of the entry under test alone.
	std::vector<std::string> ProjectOperations ()
	{
		return NamesOf (std::make_unique<HS::ProjectOperationsExtension> (operations));
	}
	std::vector<std::string> RecentProjects ()
	{
		return NamesOf (std::make_unique<HS::RecentProjectOperationsExtension> (recent, strategy, "m"));
	}
	std::vector<std::string> General () { return NamesOf (std::make_unique<HS::GeneralExtension> (navigator)); }
	std::vector<std::string> Logging () { return NamesOf (std::make_unique<HS::LoggingExtension> (logWriter)); }
	std::vector<std::string> Product () { return NamesOf (std::make_unique<HS::ProductExtension> (product)); }
	std::vector<std::string> News () { return NamesOf (std::make_unique<HS::NewsProviderExtension> ()); }
	std::vector<std::string> Samples ()
	{
		return NamesOf (std::make_unique<HS::SampleProjectOperationsExtension> (samples));
	}

	// Stays for the whole test, so the path handed out by Folder remains valid for the entries
	// made in it.
	Testing::TemporaryFolder spec {"entries"};
	WK::Dialog dialog;
	WK::SimpleTab tabControl;
	// Services write to it even from their destructors. It is a fixture member, so it is still
	// there when the entries local to a test end.
	Journal journal;
};

TEST_F (Entry, EachPageGetsItsExtensionsInOrder)
{
	// The entries are declared before the pages, so at the end of the test the pages are destroyed
	// first.
	HS::HomeEntry home = Home ();
	HS::RecentProjectsEntry recentEntry = Recent ();
	HS::LearnEntry learn = Learn ();
	HS::NewsEntry news (Folder ());

	auto homePage = Create (home);
	auto recentPage = Create (recentEntry);
	auto learnPage = Create (learn);
	auto newsPage = Create (news);
	// The comparison is sensitive to order, and the order differs by page: logging comes fourth on
	// the home page but last on the recent page.
	EXPECT_EQ (FunctionNames (*homePage), Concatenated ({ProjectOperations (), RecentProjects (), General (),
														 Logging (), Product (), News (), Samples ()}));
	EXPECT_EQ (FunctionNames (*recentPage),
			   Concatenated ({ProjectOperations (), RecentProjects (), General (), Product (), News (), Logging ()}));
	EXPECT_EQ (FunctionNames (*learnPage), Concatenated ({General (), Logging (), News (), Product (), Samples ()}));
	EXPECT_EQ (FunctionNames (*newsPage), Concatenated ({General (), News (), Logging ()}));

	struct Route {
		WK::TabPage& page;
		const char* route;
	};
	// Each page loads its route when it is shown.
	for (const Route& r : {Route {*homePage, "#/home"}, Route {*recentPage, "#/recent"}, Route {*learnPage, "#/learn"},
						   Route {*newsPage, "#/news"}}) {
		// Selecting the item brings the page to the front, which lets a waiting load start.
		// Without a recorded URL, at (0) throws and the test fails.
		tabControl.SelectItem (r.page.GetTabItem ());
		EXPECT_TRUE (WK::Testing::EngineOf (WK::Browser (r.page, 1)).Urls ().at (0).EndsWith (r.route)) << r.route;
	}
}

TEST_F (Entry, HomeAndLearnRefreshSampleProjectsOnceBeforeTheirExtensions)
{
	// Both services write to the same journal, so it shows how their calls interleave and not just
	// that they were made.
	HS::HomeEntry home = Home (std::make_unique<RecordingRecentProjectManager> (journal),
							   std::make_unique<RecordingSampleProjectManager> (journal));
	auto first = Create (home);
	// The refresh has to come first, before the page's callbacks are registered. The change
	// callback belongs to the recent list and the status callback to the sample manager, as the
	// learn and recent pages below show with one of the two each.
	EXPECT_EQ (journal, (Journal {"RefreshSampleProjects", "RegisterChangeCallback", "RegisterStatusCallback"}));
	journal.clear ();
	// A second page of the same entry refreshes again: the refresh happens once per page, not once
	// per entry.
	auto second = Create (home);
	EXPECT_EQ (journal, (Journal {"RefreshSampleProjects", "RegisterChangeCallback", "RegisterStatusCallback"}));

	journal.clear ();
	HS::LearnEntry learn = Learn (std::make_unique<RecordingSampleProjectManager> (journal));
	auto learnPage = Create (learn);
	EXPECT_EQ (journal, (Journal {"RefreshSampleProjects", "RegisterStatusCallback"}));
	// The page is ended before the journal is cleared, so nothing written by its end can appear in
	// the next expectation.
	learnPage.reset ();
	journal.clear ();

	HS::RecentProjectsEntry recentEntry = Recent (std::make_unique<RecordingRecentProjectManager> (journal));
	HS::NewsEntry news (Folder ());
	auto recentPage = Create (recentEntry);
	auto newsPage = Create (news);
	// The recent entry has no sample manager and the news entry takes just a folder getter, so the
	// only line is the recent list's registration, and no refresh appears.
	EXPECT_EQ (journal, Journal {"RegisterChangeCallback"});

	// These pages are released while home and recentEntry still hold the services the pages
	// registered with.
	first.reset ();
	second.reset ();
	recentPage.reset ();
}

TEST_F (Entry, TwoPagesOfOneEntryShareItsServices)
{
	auto sampleManager = std::make_unique<RecordingSampleProjectManager> ();
	// The reference is taken before the pointer is moved. The object itself stays where it is, so
	// the reference is good for as long as the entry keeps the manager.
	RecordingSampleProjectManager& shared = *sampleManager;
	shared.samples.emplace_back ("Villa", "/samples/villa.pla", "villa.png", 42);
	HS::LearnEntry learn = Learn (std::move (sampleManager));
	auto first = Create (learn);
	auto second = Create (learn);
	EXPECT_NE (first.get (), second.get ());
	// Two pages give two refreshes and two listeners on the one manager, which shows that the
	// pages do not get copies of it.
	EXPECT_EQ (shared.refreshes, 2);
	EXPECT_EQ (shared.listeners.size (), 2u);
	for (WK::TabPage* page : {first.get (), second.get ()}) {
		// Asks through the script function, as a page would. The sample's size goes in as the
		// number 42 and comes out as the text "42", and both pages must give the same answer.
		KR::Ref<WB::Base> samples = WK::Testing::EngineOf (WK::Browser (*page, 1)).Call ("getExampleProjects");
		EXPECT_EQ (WB::ToJsonText (samples),
				   R"([{"title":"Villa","path":"/samples/villa.pla","image":"villa.png","size":"42"}])");
	}
	// Pages go before their entry: each unregisters from the shared manager.
	first.reset ();
	second.reset ();
	EXPECT_TRUE (shared.listeners.empty ());
}

TEST_F (Entry, PresentationOfTheWebEntries)
{
	// Without any services, the identity, icons, texts and selection of an entry must still work.
	// No page is created here, as that would need them.
	HS::HomeEntry home (nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
	HS::RecentProjectsEntry recentEntry (nullptr, nullptr, nullptr, nullptr, nullptr);
	HS::LearnEntry learn (nullptr, nullptr, nullptr);
	HS::NewsEntry news (nullptr);
	struct Case {
		HS::IContentItem& entry;
		HS::EntryId id;
		int icon, selected, header, list;
		const char* usage;
	};
	// The numbers are icon resources, except the last, which is a string list: its string 1 is the
	// entry's text and its string 2 the header text. For the home entry these are strings 1 and 2
	// of list 31006.
	const Case cases[] = {
		{home, HS::HomeEntryId, 32010, 32022, 32009, 31006, "Home Page"},
		{recentEntry, HS::RecentProjectsEntryId, 32012, 32023, 32011, 31005, "Recent Page"},
		{learn, HS::LearnEntryId, 32014, 32024, 32013, 31007, "Learn Page"},
		{news, HS::NewsEntryId, 32016, 32025, 32015, 31008, "News Page"},
	};
	long long module = HS::UI::HomeScreenDialogDecorator::GetLibResModule ();
	for (const Case& c : cases) {
		EXPECT_EQ (c.entry.Id (), c.id);
		EXPECT_EQ (c.entry.Id (), c.id);
		EXPECT_EQ (c.entry.Icon (), WK::Icon (module, c.icon));
		EXPECT_EQ (c.entry.SelectedIcon (), WK::Icon (module, c.selected));
		EXPECT_EQ (c.entry.HeaderIcon (), WK::Icon (module, c.header));
		EXPECT_EQ (c.entry.Text (), LDGetIndString (c.list, 1, module));
		EXPECT_EQ (c.entry.HeaderText (), LDGetIndString (c.list, 2, module));
		// The comparisons above would also hold if both sides were empty, so the texts are checked
		// for content as well.
		EXPECT_FALSE (c.entry.Text ().IsEmpty ());
		EXPECT_FALSE (c.entry.HeaderText ().IsEmpty ());
		EXPECT_EQ (c.entry.UsageId (), c.usage);
		// Has no expectation of its own; it has to get by with the null services.
		c.entry.OnSelected ();
	}
}

// An entry ends its services in the reverse order of its members, also after a page was made.
TEST_F (Entry, HomeAndRecentDestroyTheirServicesInReverseMemberOrder)
{
	{
		// All six services share the journal, so their destructors leave a complete record of the
		// order in which they end.
		HS::HomeEntry home (std::make_unique<RecordingProjectOperations> (journal),
							std::make_unique<RecordingRecentProjectManager> (journal),
							std::make_unique<RecordingOpeningStrategy> (journal),
							std::make_unique<RecordingSampleProjectManager> (journal),
							std::make_unique<FolderGetter> (spec.Path (), journal),
							std::make_unique<RecordingProductDescriptor> (journal));
		// Makes a page and destroys it at once, so the entry has been in use before it ends.
		// Clearing the journal afterwards leaves just what the closing brace causes.
		Create (home).reset ();
		journal.clear ();
	}
	EXPECT_EQ (journal, (Journal {"~ProductDescriptor", "~FolderGetter", "~SampleProjectManager", "~OpeningStrategy",
								  "~RecentProjectManager", "~ProjectOperations"}));

	journal.clear ();
	{
		HS::RecentProjectsEntry recentEntry (std::make_unique<RecordingProjectOperations> (journal),
											 std::make_unique<RecordingRecentProjectManager> (journal),
											 std::make_unique<RecordingOpeningStrategy> (journal),
											 std::make_unique<FolderGetter> (spec.Path (), journal),
											 std::make_unique<RecordingProductDescriptor> (journal));
		Create (recentEntry).reset ();
		journal.clear ();
	}
	// The folder getter is passed fourth but ends last. The expected order therefore follows the
	// members and not the constructor's parameters; reordering the members of the entry would
	// break this test.
	EXPECT_EQ (journal, (Journal {"~ProductDescriptor", "~OpeningStrategy", "~RecentProjectManager",
								  "~ProjectOperations", "~FolderGetter"}));
}

TEST_F (Entry, ActionEntriesCallTheirOneOperationPerExecute)
{
	// Each entry has its own operations object, but all three write to one journal, which is why
	// it is cleared before each case.
	HS::NewProjectEntry newProject (std::make_unique<RecordingProjectOperations> (journal));
	HS::BrowseProjectEntry browse (std::make_unique<RecordingProjectOperations> (journal));
	HS::OpenSyncoraEntry join (std::make_unique<RecordingProjectOperations> (journal));
	struct Case {
		HS::IActionItem& entry;
		HS::EntryId id;
		int icon, selected, list;
		const char* usage;
	};
	// The last column does double duty: it is the entry's usage id and also the line its operation
	// writes to the journal. Action entries have no header, so string 1 of the list is the one
	// checked.
	const Case cases[] = {
		{newProject, HS::NewProjectEntryId, 32002, 32027, 31001, "NewProject"},
		{browse, HS::BrowseProjectEntryId, 32003, 32028, 31002, "BrowseProject"},
		{join, HS::OpenSyncoraEntryId, 32004, 32029, 31003, "JoinSyncoraProject"},
	};
	long long module = HS::UI::HomeScreenDialogDecorator::GetLibResModule ();
	for (const Case& c : cases) {
		journal.clear ();
		c.entry.Execute ();
		c.entry.Execute ();
		// Two calls must give exactly two lines; an extra operation, or one skipped on the second
		// call, would show here.
		EXPECT_EQ (journal, (Journal {c.usage, c.usage}));
		EXPECT_EQ (c.entry.Id (), c.id);
		EXPECT_EQ (c.entry.Icon (), WK::Icon (module, c.icon));
		EXPECT_EQ (c.entry.SelectedIcon (), WK::Icon (module, c.selected));
		EXPECT_EQ (c.entry.Text (), LDGetIndString (c.list, 1, module));
		EXPECT_FALSE (c.entry.Text ().IsEmpty ());
		EXPECT_EQ (c.entry.UsageId (), c.usage);
	}

	journal.clear ();
	{
		// Moving hands the service over to the new entry, which must still be able to execute.
		// From here on newProject is left without it and is not used again.
		auto moved = std::make_unique<HS::NewProjectEntry> (std::move (newProject));
		moved->Execute ();
	}
	// One destruction is expected, from the end of the new entry. The check comes before browse
	// and join end, whose own services would add further lines.
	EXPECT_EQ (journal, (Journal {"NewProject", "~ProjectOperations"}));
}

// Each page publishes exactly the functions the contract declares for its route, in order: the
// web app's bridge and scripted host are generated from the same declaration.
TEST_F (Entry, EachPagePublishesTheFunctionsItsContractDeclares)
{
	namespace Pages = HS::HostFunctions::Pages;
	HS::HomeEntry home = Home ();
	HS::RecentProjectsEntry recentEntry = Recent ();
	HS::LearnEntry learn = Learn ();
	HS::NewsEntry news (Folder ());
	// A recent list that has actions makes the home and recent pages publish a different table, so
	// both entries are tested in this form too.
	HS::HomeEntry homeWithActions = Home (RecentListWithActions ());
	HS::RecentProjectsEntry recentWithActions = Recent (RecentListWithActions ());

	// Copies a declared table into a vector of strings, the type FunctionNames returns, so that
	// the two can be compared directly.
	auto Declared = [] (const auto& names) { return std::vector<std::string> (names.begin (), names.end ()); };
	struct Route {
		const char* name;
		std::unique_ptr<WK::TabPage> page;
		std::vector<std::string> declared;
	};
	// The array owns the pages and is declared after the entries, so the pages end first. The
	// elements of a braced list are evaluated from left to right, so the tab items are appended in
	// the order shown.
	Route routes[] = {{"home", Create (home), Declared (Pages::home)},
					  {"recent", Create (recentEntry), Declared (Pages::recent)},
					  {"learn", Create (learn), Declared (Pages::learn)},
					  {"news", Create (news), Declared (Pages::news)},
					  {"home+actions", Create (homeWithActions), Declared (Pages::homeWithRecentActions)},
					  {"recent+actions", Create (recentWithActions), Declared (Pages::recentWithRecentActions)}};
	// Equality covers number, order and spelling: a function missing from either side, or two
	// swapped, fails under the name of its route.
	for (const Route& route : routes)
		EXPECT_EQ (FunctionNames (*route.page), route.declared) << route.name;
}

}
