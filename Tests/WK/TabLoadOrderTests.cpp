// Browser controls on hidden tab pages load late: the page in front first, the others once it
// has booted or when they are shown.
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

class WKTabLoadOrder : public ::testing::Test {
protected:
	// Four pages with a browser each on tab items 1 to 4, each asked to load "page<n>".
	void MakePages (short count = 4)
	{
		while (tabs.GetItemCount () < count)
			tabs.AppendItem ();
		for (short item = 1; item <= count; ++item) {
			pages.push_back (std::make_unique<TabPage> (tabs, item, Module (), 200, Module ()));
			browsers.push_back (std::make_unique<Browser> (*pages.back (), 1));
			browsers.back ()->LoadUrl ("page" + std::to_string (item));
		}
	}

	HeadlessBrowserEngine& Engine (int page) const { return Testing::EngineOf (*browsers.at (page - 1)); }

	// Which pages have started their load, as "1234"-style text.
	std::string Loaded () const
	{
		std::string loaded;
		for (std::size_t i = 0; i < browsers.size (); ++i) {
			if (!Testing::EngineOf (*browsers[i]).Urls ().empty ())
				loaded += std::to_string (i + 1);
		}
		return loaded;
	}

	Dialog dialog {Module (), 100};
	SimpleTab tabs {dialog, 1};
	std::vector<std::unique_ptr<TabPage>> pages;
	std::vector<std::unique_ptr<Browser>> browsers;
};

TEST_F (WKTabLoadOrder, ThePageInFrontLoadsFirstAndTheOthersOnceItHasBooted)
{
	MakePages ();
	EXPECT_EQ (Loaded (), "") << "nothing is in front yet";
	tabs.SelectItem (2);
	EXPECT_EQ (Loaded (), "2");
	Engine (3).ReportBooted ();
	EXPECT_EQ (Loaded (), "2") << "only the page in front releases the others";
	Engine (2).ReportBooted ();
	EXPECT_EQ (Loaded (), "1234");
	EXPECT_EQ (Engine (1).Urls (), std::vector<KR::UniString> {"page1"});
	// Booting again (a reload) loads nothing twice.
	Engine (2).ReportBooted ();
	EXPECT_EQ (Engine (4).Urls ().size (), 1u);
}

TEST_F (WKTabLoadOrder, AHiddenPageLoadsWhenShownBeforeTheFrontHasBooted)
{
	MakePages ();
	tabs.SelectItem (1);
	tabs.SelectItem (3);
	EXPECT_EQ (Loaded (), "13");
	// The page that was in front boots: it is hidden now and releases nothing.
	Engine (1).ReportBooted ();
	EXPECT_EQ (Loaded (), "13");
	Engine (3).ReportBooted ();
	EXPECT_EQ (Loaded (), "1234");
}

TEST_F (WKTabLoadOrder, LoadsOnceTheFrontHasBootedGoAtOnce)
{
	MakePages (1);
	tabs.SelectItem (1);
	Engine (1).ReportBooted ();
	tabs.AppendItem ();
	TabPage late (tabs, 2, Module (), 200, Module ());
	Browser browser (late, 1);
	browser.LoadUrl ("late");
	EXPECT_EQ (Testing::EngineOf (browser).Urls (), std::vector<KR::UniString> {"late"});
}

TEST_F (WKTabLoadOrder, AFrontPageWithoutABrowserCountsAsBooted)
{
	tabs.AppendItem ();
	tabs.AppendItem ();
	TabPage native (tabs, 1, Module (), 100, Module ());
	tabs.SelectItem (1);
	MakePages (0);
	TabPage web (tabs, 2, Module (), 200, Module ());
	Browser browser (web, 1);
	browser.LoadUrl ("web");
	EXPECT_EQ (Testing::EngineOf (browser).Urls ().size (), 1u);
}

TEST_F (WKTabLoadOrder, ScriptsForAWaitingControlAreDroppedAndLaterOnesArrive)
{
	MakePages (2);
	tabs.SelectItem (1);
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
	browsers[1]->LoadUrl ("again");
	tabs.SelectItem (2);
	EXPECT_EQ (Engine (2).Urls (), std::vector<KR::UniString> {"again"});
}

}
}
