// Browser controls on hidden tab pages load late: the page in front at once, the others when they
// are first shown.
#include "TestModule.hpp"

#include "WK/Browser.hpp"
#include "WK/BrowserTesting.hpp"
#include "WK/Dialog.hpp"
#include "WK/HeadlessBrowserEngine.hpp"
#include "WK/SimpleTab.hpp"
#include "WK/TabPage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace WK {
namespace {

using TestSupport::Module;

// Gives tests numbered tab pages with a browser each and reads from the headless engines which
// URLs and scripts got through.
class WKTabLoadOrder : public ::testing::Test {
protected:
	// Four pages with a browser each on tab items 1 to 4, each asked to load "page<n>".
	void MakePages (short count = 4)
	{
		// Adds only the items still lacking, so tabs that a test appended before are counted in.
		while (tabs.GetItemCount () < count)
			tabs.AppendItem ();
		for (short item = 1; item <= count; ++item) {
			pages.push_back (std::make_unique<TabPage> (tabs, item, Module (), 200, Module ()));
			browsers.push_back (std::make_unique<Browser> (*pages.back (), 1));
			browsers.back ()->LoadUrl ("page" + std::to_string (item));
		}
	}

	// Pages are numbered from 1 like the tab items, while the vector starts at 0; at () throws for
	// a page that was not made.
	HeadlessBrowserEngine& Engine (int page) const { return Testing::EngineOf (*browsers.at (page - 1)); }

	// Which pages have started their load, as "1234"-style text.
	std::string Loaded () const
	{
		// With pages 2 and 4 loaded this gives "24". One digit stands for one page, so the text is
		// unambiguous up to page 9.
		std::string loaded;
		for (std::size_t i = 0; i < browsers.size (); ++i) {
			if (!Testing::EngineOf (*browsers[i]).Urls ().empty ())
				loaded += std::to_string (i + 1);
		}
		return loaded;
	}

	// The order of these members matters: they are destroyed from last to first, so browsers go
	// before their pages, and pages before the tabs and the dialog they were built on.
	Dialog dialog {Module (), 100};
	SimpleTab tabs {dialog, 1};
	std::vector<std::unique_ptr<TabPage>> pages;
	std::vector<std::unique_ptr<Browser>> browsers;
};

TEST_F (WKTabLoadOrder, ThePageInFrontLoadsAndAHiddenPageWhenItIsFirstShown)
{
	MakePages ();
	EXPECT_EQ (Loaded (), "") << "nothing is in front yet";
	tabs.SelectItem (2);
	EXPECT_EQ (Loaded (), "2");
	// Booting is reported for the page in front and for a hidden one, and neither may start
	// another load.
	Engine (2).ReportBooted ();
	Engine (3).ReportBooted ();
	EXPECT_EQ (Loaded (), "2") << "a boot releases no hidden page";
	tabs.SelectItem (4);
	EXPECT_EQ (Loaded (), "24");
	// Shown again, a page that has loaded loads nothing twice.
	tabs.SelectItem (2);
	tabs.SelectItem (4);
	EXPECT_EQ (Engine (2).Urls ().size (), 1u);
	EXPECT_EQ (Engine (4).Urls ().size (), 1u);
	tabs.SelectItem (1);
	EXPECT_EQ (Loaded (), "124");
	EXPECT_EQ (Engine (1).Urls (), std::vector<KR::UniString> {"page1"});
}

TEST_F (WKTabLoadOrder, ALatePageLoadsAtOnceInFrontAndWhenShownBehind)
{
	MakePages (1);
	tabs.SelectItem (1);
	Engine (1).ReportBooted ();
	tabs.AppendItem ();
	// The page is made when another one is already in front and booted, so it starts out hidden.
	// As locals, the browser and then the page go before the fixture's tabs.
	TabPage late (tabs, 2, Module (), 200, Module ());
	Browser browser (late, 1);
	browser.LoadUrl ("late");
	EXPECT_TRUE (Testing::EngineOf (browser).Urls ().empty ());
	tabs.SelectItem (2);
	EXPECT_EQ (Testing::EngineOf (browser).Urls (), std::vector<KR::UniString> {"late"});
	// The page is in front now, so this load goes out at once and adds to the first one.
	browser.LoadUrl ("again");
	EXPECT_EQ (Testing::EngineOf (browser).Urls (), (std::vector<KR::UniString> {"late", "again"}));
}

TEST_F (WKTabLoadOrder, ABrowserOnAPageBesideANativeOneWaitsUntilShown)
{
	tabs.AppendItem ();
	tabs.AppendItem ();
	TabPage native (tabs, 1, Module (), 100, Module ());
	// Selected before the second page exists, so that page is created behind this one, which has
	// no browser.
	tabs.SelectItem (1);
	TabPage web (tabs, 2, Module (), 200, Module ());
	Browser browser (web, 1);
	browser.LoadUrl ("web");
	EXPECT_TRUE (Testing::EngineOf (browser).Urls ().empty ());
	tabs.SelectItem (2);
	EXPECT_EQ (Testing::EngineOf (browser).Urls ().size (), 1u);
}

TEST_F (WKTabLoadOrder, ScriptsForAWaitingControlAreDroppedAndLaterOnesArrive)
{
	MakePages (2);
	tabs.SelectItem (1);
	// Page 2 has not been shown, so this script is lost and not queued; otherwise it would turn up
	// beside 'late' below.
	browsers[1]->ExecuteScript ("onMessage ('early')");
	browsers[0]->ExecuteScript ("onMessage ('front')");
	EXPECT_TRUE (Engine (2).Scripts ().empty ());
	EXPECT_EQ (Engine (1).Scripts (), std::vector<KR::UniString> {"onMessage ('front')"});
	tabs.SelectItem (2);
	browsers[1]->ExecuteScript ("onMessage ('late')");
	EXPECT_EQ (Engine (2).Scripts (), std::vector<KR::UniString> {"onMessage ('late')"});
	// The waiting load kept its latest URL; a later load replaces it.
	EXPECT_EQ (Engine (2).Urls (), std::vector<KR::UniString> {"page2"});
}

TEST_F (WKTabLoadOrder, AWaitingControlKeepsOnlyItsLatestUrl)
{
	MakePages (2);
	// MakePages has already asked for "page2". That load was still waiting, so the new URL takes
	// its place and the engine sees one load, not two.
	browsers[1]->LoadUrl ("again");
	tabs.SelectItem (2);
	EXPECT_EQ (Engine (2).Urls (), std::vector<KR::UniString> {"again"});
}

}
}
