/*
 * Checks the page functions for recent projects: listing, removing, reading and writing the
 * opening options, and the optional pin and file actions. It also follows change notices the other
 * way, from the project manager through the extension to a script run in the page. Each extension
 * registers a listener under its own Guid when it is built, answers to that Guid alone, and
 * unregisters when its page closes. A notice that comes before the extension has a message sender
 * is dropped.
 */
#include "ExtensionPage.hpp"
#include "Support/Fakes/RecordingOpeningStrategy.hpp"
#include "Support/Fakes/RecordingRecentProjectManager.hpp"

#include "Model/IRecentActions.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace HS;
using namespace HS::Testing;
using Option = IRecentProjectOpeningStrategy::ProjectOpeningOption;

// Script text, not JSON: it is placed as it stands between the parentheses of onMessage ( ), and
// it is what tells the pages apart.
constexpr const char* RecentReinit = "{ key: 'recent', type: 'reinit', payload: '' }";
constexpr const char* HomeReinit = "{ key: 'home', type: 'reinit', payload: '' }";

class WebAppRecentProjectOperationsExtension : public testing::Test {
protected:
	WebAppRecentProjectOperationsExtension ()
	{
		// Building the extension already registers its listener with manager, so ListenerId works
		// as soon as the fixture exists.
		auto extension = std::make_unique<RecentProjectOperationsExtension> (manager, strategy, RecentReinit);
		page.emplace (std::move (extension));
	}

	// The Guid is made by the extension, so a test can learn it only from the registration. The
	// call to at throws if no such listener is registered.
	KR::Guid ListenerId (std::size_t index = 0) const { return manager.record.listeners.at (index).first; }

	// The manager and the strategy are declared before page so that they still exist when the page
	// is destroyed and the extension unregisters.
	RecordingRecentProjectManager manager;
	RecordingOpeningStrategy strategy;
	// Optional, so that it can be filled in the constructor body.
	std::optional<ExtensionPage> page;
};

TEST_F (WebAppRecentProjectOperationsExtension, ListsProjectsWithTenPropertiesInOrder)
{
	// The size does not fit in 32 bits, and both size and date are expected as text, while the two
	// flags are expected as the numbers 1 and 0.
	RecentProject villa ("Villa", "/p/villa.pln", "Planora Project", 1700000000, "data:image/png;base64,AA",
						 123456789012ull, true, false);
	villa.AddPlanImage ("plan1.png");
	villa.AddPlanImage ("plan2.png");
	villa.AddMetadata ({"Client", "Ann 'A'"});
	villa.AddMetadata ({"Phase", "Design"});
	manager.record.projects.push_back (villa);
	// A project with nothing extra still has all ten properties, with empty text and empty arrays
	// in place of missing ones.
	manager.record.projects.emplace_back ("Bare", "/p/bare.pln", "Archive", 0, "", 0ull, false, true);

	WB::ScriptCallReply reply = page->CallFromPage ("getRecentProjects", R"(["ignored"])");
	ASSERT_TRUE (reply.resolved);
	// Whole text is compared, so a change in the order of the properties fails too. Each metadata
	// pair becomes its own object, which keeps the pairs in the order they were added.
	EXPECT_EQ (reply.text,
			   R"([{"name":"Villa","path":"/p/villa.pln","date":"1700000000","thumbnail":"data:image/png;base64,AA",)"
			   R"("size":"123456789012","type":"Planora Project","isRecovery":1,"isMissing":0,)"
			   R"("planImages":["plan1.png","plan2.png"],"metadata":[{"Client":"Ann 'A'"},{"Phase":"Design"}]},)"
			   R"({"name":"Bare","path":"/p/bare.pln","date":"0","thumbnail":"","size":"0","type":"Archive",)"
			   R"("isRecovery":0,"isMissing":1,"planImages":[],"metadata":[]}])");
}

TEST_F (WebAppRecentProjectOperationsExtension, AnEmptyListIsAnEmptyArray)
{
	WB::ScriptCallReply reply = page->CallFromPage ("getRecentProjects");
	EXPECT_TRUE (reply.resolved);
	EXPECT_EQ (reply.text, "[]");
}

TEST_F (WebAppRecentProjectOperationsExtension, RemovesThePathItIsGiven)
{
	EXPECT_EQ (page->CallFromPage ("removeRecent", R"(["/p/villa.pln"])").text, "undefined");
	EXPECT_EQ (manager.record.removed, std::vector<FL::Location> {FL::Location (KR::UniString ("/p/villa.pln"))});
	EXPECT_THROW (page->Call ("removeRecent"), KR::NullReferenceException);
	// The call without an argument threw before it reached the manager, so the count is still one.
	EXPECT_EQ (manager.record.removed.size (), 1u);
}

TEST_F (WebAppRecentProjectOperationsExtension, ReadsOptionsByExactKeyAsOneOrZero)
{
	// The legacy option is left unset, so the two reads below must give different answers.
	strategy.options[Option::Archive] = true;
	EXPECT_EQ (page->CallFromPage ("getSettings", R"(["recent_archive"])").text, "1");
	EXPECT_EQ (page->CallFromPage ("getSettings", R"(["recent_legacy"])").text, "0");
	// The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
	EXPECT_EQ (strategy.asked, (std::vector<Option> {Option::Archive, Option::Legacy}));

	// Near misses in case, a trailing blank, an empty key and a bare prefix are all refused; keys
	// are not trimmed or folded.
	for (const char* key : {"Recent_legacy", "recent_Legacy", "recent_legacy ", "", "recent"}) {
		SCOPED_TRACE (key);
		// Written as try and catch because the message is checked as well as the type; ADD_FAILURE
		// covers the case where nothing is thrown.
		try {
			// Call takes the argument itself, so the key is quoted by hand into a JSON string;
			// none of these keys needs escaping.
			page->Call ("getSettings", "\"" + std::string (key) + "\"");
			ADD_FAILURE () << "accepted";
		} catch (const std::logic_error& error) {
			EXPECT_STREQ (error.what (), "Invalid Project Opening Option!");
		}
	}
	EXPECT_THROW (page->Call ("getSettings"), KR::NullReferenceException);
	// Only the two valid keys reached the strategy.
	EXPECT_EQ (strategy.asked.size (), 2u);
}

TEST_F (WebAppRecentProjectOperationsExtension, WritesOptionsFromKeyAndLastValue)
{
	// Any number other than zero switches the option on, so 7 gives true. With more than one value
	// the last one counts: in ["recent_archive",5,0] the 5 is passed over and the 0 gives false.
	struct Case {
		const char* arguments;
		Option option;
		bool enabled;
	} cases[] = {
		{R"(["recent_legacy",0])", Option::Legacy, false},
		{R"(["recent_legacy",7])", Option::Legacy, true},
		{R"(["recent_archive",1])", Option::Archive, true},
		{R"(["recent_archive",5,0])", Option::Archive, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.arguments);
		// Leaves just this row's write to compare with.
		strategy.set.clear ();
		EXPECT_EQ (page->CallFromPage ("setSettings", c.arguments).text, "undefined");
		EXPECT_EQ (strategy.set, (std::vector<std::pair<Option, bool>> {{c.option, c.enabled}}));
	}
}

TEST_F (WebAppRecentProjectOperationsExtension, RefusesIncompleteSettingsWithoutReadingPastThem)
{
	strategy.set.clear ();
	// Too few items must end in an exception from the extension's own check, before a missing item
	// is read.
	for (const char* argument : {"[]", R"(["recent_legacy"])"}) {
		SCOPED_TRACE (argument);
		EXPECT_THROW (page->Call ("setSettings", argument), std::logic_error);
	}
	EXPECT_THROW (page->Call ("setSettings", R"(["recent_other",1])"), std::logic_error);
	// A null key or null value gives the null exception, while a value of the wrong kind, here an
	// array, gives the illegal reference one.
	EXPECT_THROW (page->Call ("setSettings", R"([null,1])"), KR::NullReferenceException);
	EXPECT_THROW (page->Call ("setSettings", R"(["recent_legacy",null])"), KR::NullReferenceException);
	EXPECT_THROW (page->Call ("setSettings", R"(["recent_legacy",[1]])"), KR::IllegalReferenceException);
	EXPECT_THROW (page->Call ("setSettings"), KR::NullReferenceException);
	// None of the refused calls may have changed an option, not even those with a valid key.
	EXPECT_TRUE (strategy.set.empty ());
}

TEST_F (WebAppRecentProjectOperationsExtension, PostsTheChangeMessageOnlyForItsOwnGuid)
{
	// A Guid that belongs to no listener must post nothing, although the manager hands it to the
	// registered callback.
	manager.record.NotifyChange (KR::Guid::Generate ());
	EXPECT_TRUE (page->Scripts ().empty ());
	manager.record.NotifyChange (ListenerId ());
	EXPECT_EQ (page->Scripts (),
			   std::vector<KR::UniString> {"onMessage ({ key: 'recent', type: 'reinit', payload: '' });"});
}

TEST_F (WebAppRecentProjectOperationsExtension, UnregistersWhenThePageCloses)
{
	// Read before the page closes, because afterwards the listener is gone and ListenerId would
	// throw.
	KR::Guid id = ListenerId ();
	page->Close ();
	EXPECT_TRUE (manager.record.listeners.empty ());
	EXPECT_EQ (manager.record.unregistered, std::vector<KR::Guid> {id});
}

TEST (WebAppRecentProjectChanges, DropsAChangeThatArrivesBeforeTheSender)
{
	RecordingRecentProjectManager manager;
	RecordingOpeningStrategy strategy;
	WK::HeadlessBrowser browser;
	// Built without an ExtensionPage, so that there is a time when the listener is registered but
	// no sender is set.
	RecentProjectOperationsExtension extension (manager, strategy, HomeReinit);
	manager.record.NotifyChange (manager.record.listeners.at (0).first);
	EXPECT_TRUE (WK::Testing::EngineOf (browser).Scripts ().empty ());

	// From here on notices reach the browser. The single script expected below also shows that the
	// earlier notice was dropped and not kept for later.
	extension.SetMessageSender (WebAppMessageSender (browser));
	manager.record.NotifyChange (manager.record.listeners.at (0).first);
	EXPECT_EQ (WK::Testing::EngineOf (browser).Scripts (),
			   std::vector<KR::UniString> {"onMessage ({ key: 'home', type: 'reinit', payload: '' });"});
}

TEST (WebAppRecentProjectChanges, TwoPagesEachHearOnlyTheirOwnChanges)
{
	RecordingRecentProjectManager manager;
	RecordingOpeningStrategy strategy;
	ExtensionPage home (std::make_unique<RecentProjectOperationsExtension> (manager, strategy, HomeReinit));
	ExtensionPage recent (std::make_unique<RecentProjectOperationsExtension> (manager, strategy, RecentReinit));
	ASSERT_EQ (manager.record.listeners.size (), 2u);
	// Different Guids are what keeps the two pages apart; with equal ones each notice would
	// refresh both.
	EXPECT_NE (manager.record.listeners[0].first, manager.record.listeners[1].first);

	// Listeners are kept in the order of registration, so index 1 is the recent page and index 0
	// the home page.
	manager.record.NotifyChange (manager.record.listeners[1].first);
	EXPECT_TRUE (home.Scripts ().empty ());
	EXPECT_EQ (recent.Scripts (),
			   std::vector<KR::UniString> {"onMessage ({ key: 'recent', type: 'reinit', payload: '' });"});
	manager.record.NotifyChange (manager.record.listeners[0].first);
	EXPECT_EQ (home.Scripts (),
			   std::vector<KR::UniString> {"onMessage ({ key: 'home', type: 'reinit', payload: '' });"});
	// Still the one script from the first notice; the home page's notice added nothing here.
	EXPECT_EQ (recent.Scripts ().size (), 1u);
}

}

namespace {

using namespace HS;
using Availability = IRecentActions::Availability;

// The pin, file and restore functions exist on the page just when the host offers them, so a page
// can find out by calling one.
TEST (WebAppRecentActions, OffersTheActionsWithTheirShapesOnlyWhenTheHostHasThem)
{
	Testing::RecordingRecentProjectManager plain;
	Testing::RecordingOpeningStrategy strategy;
	Testing::ExtensionPage without (std::make_unique<RecentProjectOperationsExtension> (plain, strategy, "{}"));
	// An unknown function is answered with an unresolved reply, not with an exception.
	EXPECT_EQ (without.CallFromPage ("getPinnedProjects").resolved, false);

	Testing::RecordingRecentProjectManager manager;
	// Set before the extension is built, so that the actions are on offer from the start.
	manager.offersActions = true;
	// Not in alphabetical order, so the reply shows that the host's order is kept.
	manager.record.pins = {"/p/b.pln", "/p/a.pln"};
	manager.record.unavailable = {{"/p/gone.pln", Availability::Missing},
								  {"/net/share/x.pln", Availability::Unreachable}};
	Testing::ExtensionPage page (std::make_unique<RecentProjectOperationsExtension> (manager, strategy, "{}"));
	EXPECT_EQ (page.CallFromPage ("getPinnedProjects").text, R"(["/p/b.pln","/p/a.pln"])");
	EXPECT_EQ (page.CallFromPage ("getUnavailableProjects").text,
			   R"([{"path":"/p/gone.pln","state":"missing"},{"path":"/net/share/x.pln","state":"unreachable"}])");
	EXPECT_EQ (page.CallFromPage ("setProjectPinned", R"(["/p/a.pln",1])").text, "undefined");
	page.CallFromPage ("setProjectPinned", R"(["/p/a.pln",0])");
	page.CallFromPage ("setProjectsPinned", R"([["/p/a.pln","/p/b.pln"],1])");
	// An empty list still goes to the host and is recorded as "unpin" with no path after it.
	page.CallFromPage ("setProjectsPinned", R"([[],0])");
	page.CallFromPage ("showInFileManager", R"(["/p/a.pln"])");
	page.CallFromPage ("copyProjectPath", R"(["/p/a.pln"])");
	page.CallFromPage ("restoreRecent", R"([["/p/a.pln","/p/b.pln"]])");
	// The pin functions make one host call for the whole list, whereas restoreRecent makes one for
	// each path, so two paths give two "restore" lines.
	EXPECT_EQ (manager.record.actionCalls,
			   (std::vector<std::string> {"pin /p/a.pln", "unpin /p/a.pln", "pin /p/a.pln /p/b.pln", "unpin",
										  "show /p/a.pln", "copy /p/a.pln", "restore /p/a.pln", "restore /p/b.pln"}));
	// A missing flag is refused instead of being read as off.
	EXPECT_THROW (page.Call ("setProjectPinned", R"(["/p/a.pln"])"), std::logic_error);
	EXPECT_THROW (page.Call ("setProjectsPinned", R"([["/p/a.pln"]])"), std::logic_error);
	// One empty path refuses the whole list, even though the path before it is valid.
	EXPECT_THROW (page.Call ("setProjectsPinned", R"([["/p/a.pln",""],1])"), std::logic_error);
	EXPECT_THROW (page.Call ("showInFileManager", R"("")"), std::logic_error);
}

}
