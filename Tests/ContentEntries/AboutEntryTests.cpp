/*
 * Checks the About entry itself: its identity and icons, the update check a selection starts, and
 * what it leaves alone. The tests share the fixture's recording backend, navigator and log writer;
 * they select the entry, report a result through the update manager and look at what was recorded
 * or shown. The page is created before the check in some tests and after it in another, so both
 * orders are covered.
 */
#include "AboutFixture.hpp"

#include "KRUtils/ProductVersionInfo.hpp"
#include "Model/EntryIds.hpp"
#include "WK/LeftText.hpp"

namespace {

using namespace AboutTesting;

using AboutEntry = AboutTest;

TEST_F (AboutEntry, Presentation)
{
	EXPECT_EQ (entry.Id (), HS::AboutEntryId);
	EXPECT_EQ (entry.Icon ().Id (), 32000);
	EXPECT_EQ (entry.SelectedIcon ().Id (), 32026);
	EXPECT_EQ (entry.HeaderIcon ().Id (), 32006);
	EXPECT_EQ (entry.Icon ().Module (), HS::UI::HomeScreenDialogDecorator::GetLibResModule ());
	EXPECT_EQ (entry.Text (), "About");
	EXPECT_EQ (entry.HeaderText (), "About Planora");
	EXPECT_EQ (entry.UsageId (), "About Page");
}

TEST_F (AboutEntry, EverySelectionStartsACheck)
{
	entry.OnSelected ();
	manager.ReportCheckFinished (PQUpdateTesting::NoOffer ());
	// The first check has finished by now, so a second recorded check shows that a result already
	// at hand does not hold back a new one.
	entry.OnSelected ();
	EXPECT_EQ (backend->checks, (std::vector<bool> {true, true}));
}

TEST_F (AboutEntry, ThePageNeitherNavigatesNorLogs)
{
	CreatePage ();
	SelectAndFind (PQUpdateTesting::Offer ("27.2.0"));
	WK::Testing::Click (WK::Button (*page, 14));
	EXPECT_TRUE (navigator.switches.empty ());
	EXPECT_TRUE (logWriter.entries.empty ());
}

TEST_F (AboutEntry, TheVersionLineIsSetOnceAtConstruction)
{
	CreatePage ();
	KRUtils::ProductVersionInfo info;
	std::string expected = "Planora " + info.GetShortVersionString ().ToUtf8 () + "." +
						   info.GetUpdateVersionString ().ToUtf8 () + "." + info.GetHotfixVersionString ().ToUtf8 () +
						   " (" + std::to_string (info.GetBuildNum ()) + ") " + info.GetKRLanguageCode ().ToUtf8 () +
						   " " + info.GetKRProductType ().ToUtf8 () + " (" + info.GetCpuArchitecture ().ToUtf8 () + ")";
	WK::LeftText versionLine (*page, 3);
	EXPECT_EQ (versionLine.GetText (), expected.c_str ());

	// A marker text: it would be overwritten if a state change wrote the version line again.
	versionLine.SetText ("changed");
	SelectAndFind (PQUpdateTesting::NoOffer ());
	EXPECT_EQ (versionLine.GetText (), "changed");
	EXPECT_TRUE (versionLine.IsVisible ());
}

TEST_F (AboutEntry, ThePageShowsTheCurrentStateAtOnce)
{
	SelectAndFind (PQUpdateTesting::NoOffer ());
	CreatePage ();
	EXPECT_EQ (TextOf (6), S (31106, 1));
	EXPECT_EQ (TextOf (7), S (31106, 2));
}

TEST_F (AboutEntry, ADestroyedPageIsNotNotified)
{
	CreatePage ();
	// The results below arrive after the page is gone; a page still registered with the manager
	// would be called after its destruction.
	page.reset ();
	SelectAndFind (PQUpdateTesting::Offer ("27.2.0"));
	manager.ReportDownloadProgress (50);
	EXPECT_TRUE (reports.empty ());
}

}
