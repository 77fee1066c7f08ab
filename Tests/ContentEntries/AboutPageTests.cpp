/*
 * Checks what the About page shows and does in the states of the update service. Tests bring the
 * service into a state either through Reach, which uses the service's own operations, or through
 * PQUpdate::Testing::SetState, which also allows states and results that do not fit together. They
 * then compare item visibility, texts, icons and positions, or click a button or link and look at
 * the calls the backend and the other recorders noted. Expected texts come from the same string
 * lists by index, and expected assertion reports are the text of the failed conditions.
 */
#include "AboutFixture.hpp"

#include "KR/TimeString.hpp"
#include "PQUpdate/Testing.hpp"
#include "WK/Button.hpp"
#include "WK/ProgressBar.hpp"
#include "XC/LinkText.hpp"

#include <functional>

namespace {

using namespace AboutTesting;
using PQUpdate::PackageType;
using PQUpdateTesting::NoOffer;
using PQUpdateTesting::Offer;

// Expected texts format this value at run time with TMGetTimeString instead of spelling the time
// out.
constexpr KR::Int32 checkTime = 1700000000;

class AboutPage : public AboutTest {
protected:
	// Brings the update service into the state through the service's own operations.
	void Reach (State state, PackageType type = PackageType::Update)
	{
		// Made up front with the wanted type; the states that need no offer leave it unused.
		auto offer = Offer ("27.2.0", type);
		switch (state) {
			case State::UpToDate: SelectAndFind (NoOffer ()); break;
			case State::CachedResult:
				SelectAndFind (std::make_unique<PQUpdate::CachedUpdateCheckResult> (*NoOffer (), checkTime));
				break;
			// Does nothing, so it relies on SetUp having just installed a new backend, which puts
			// the manager back into this state even after a row that reached another one.
			case State::NotChecked: break;
			case State::ReadyToInstall:
				// Must be set before the check result is reported, because the manager settles its
				// state while handling that report.
				backend->packageDownloaded = true;
				SelectAndFind (std::move (offer));
				break;
			// Reporting an offer is enough: the manager starts the download by itself when the
			// package is not there yet.
			case State::Downloading: SelectAndFind (std::move (offer)); break;
			case State::DownloadPaused:
				SelectAndFind (std::move (offer));
				manager.StopDownload ();
				break;
			case State::ManualDownload:
				offer->ManualDownload = true;
				offer->DetailText = "Planora 27.2 installer";
				offer->QuantityValue = 85;
				offer->QuantityUnit = "MB";
				SelectAndFind (std::move (offer));
				break;
			case State::DownloadInProgressElsewhere:
				// The start of the download fails with this code, and the code alone decides
				// between this state and DownloadFailed below.
				backend->startDownloadResult = PQUpdate::DownloadInProgressElsewhereError;
				SelectAndFind (std::move (offer));
				break;
			case State::DownloadFailed:
				backend->startDownloadResult = PQUpdate::NotEnoughDiskSpaceError;
				SelectAndFind (std::move (offer));
				break;
		}
		// A failed ASSERT leaves just this function, not the calling test, so the checks after
		// Reach still run and may fail as a consequence.
		ASSERT_EQ (manager.GetPQUpdateState (), state);
	}

	const KR::UniString offerName = "Planora 27.2.0 Update";
};

TEST_F (AboutPage, EachStateShowsItsItems)
{
	// Item 27, the library link, is missing here because none of the results used below announces
	// a library update. UpToDate, for example, must show 3, 5, 6, 7, 24, 25 and 26.
	const std::vector<short> permanent {3, 5, 6, 24, 25, 26};
	struct Case {
		State state;
		std::vector<short> items;
	} cases[] = {
		{State::UpToDate, {7}},
		{State::CachedResult, {7}},
		{State::NotChecked, {7, 9}},
		{State::ReadyToInstall, {8, 9, 15, 17}},
		{State::Downloading, {8, 9, 11, 12, 13, 14}},
		{State::DownloadPaused, {8, 9, 11, 12, 13, 14}},
		{State::ManualDownload, {8, 9, 18, 19, 20, 21, 22, 23}},
		{State::DownloadInProgressElsewhere, {8, 9}},
		{State::DownloadFailed, {8, 10, 16}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (static_cast<int> (c.state));
		// Starts each row with a new backend and cleared recorders. The fixture's constructor does
		// not run again, so dialog, tab control and entry are shared by the rows.
		TearDown ();
		SetUp ();
		CreatePage ();
		Reach (c.state);
		std::vector<short> expected = permanent;
		expected.insert (expected.end (), c.items.begin (), c.items.end ());
		// VisibleItems returns ascending numbers, while the state's own items were appended after
		// the permanent ones.
		std::sort (expected.begin (), expected.end ());
		EXPECT_EQ (VisibleItems (), expected);
		EXPECT_TRUE (reports.empty ());
	}
}

TEST_F (AboutPage, EachStateSetsItsTextsAndIcon)
{
	// The reach functions run later, inside the loop, when the row's page and backend exist; the
	// expected texts are built here at once. Besides title and icon, a row checks one further
	// item, named by textItem.
	struct Case {
		const char* name;
		std::function<void ()> reach;
		int icon;
		KR::UniString title;
		short textItem;
		KR::UniString text;
	} cases[] = {
		{"up to date", [&] { Reach (State::UpToDate); }, 32006, S (31106, 1), 7, S (31106, 2)},
		{"cached", [&] { Reach (State::CachedResult); }, 32006, S (31108, 1), 7,
		 KR::UniString::Printf (S (31108, 2), TMGetTimeString (checkTime, 0))},
		{"cached after a failed check",
		 [&] {
			 auto cached = std::make_unique<PQUpdate::CachedUpdateCheckResult> (*NoOffer (), checkTime);
			 // The flag marks a result kept because a newer check failed: texts 3 and 4 of the
			 // list are expected instead of 1 and 2.
			 cached->Flag = true;
			 SelectAndFind (std::move (cached));
		 },
		 32006, S (31108, 3), 7, KR::UniString::Printf (S (31108, 4), TMGetTimeString (checkTime, 0))},
		{"not checked", [&] { Reach (State::NotChecked); }, 32006, S (31100, 1), 7, S (31100, 2)},
		{"ready, hotfix", [&] { Reach (State::ReadyToInstall, PackageType::Hotfix); }, 32006,
		 KR::UniString::Printf (S (31104, 1), "Planora 27.2.0 Hotfix"), 8, S (31104, 3)},
		{"ready, update", [&] { Reach (State::ReadyToInstall); }, 32006,
		 KR::UniString::Printf (S (31104, 1), offerName), 8, S (31104, 2)},
		{"ready, kept from the last check",
		 [&] {
			 // The package is ready and the offer comes from a cached result, so the state is the
			 // same as for a fresh offer but the description is text 5 instead of 2.
			 backend->packageDownloaded = true;
			 SelectAndFind (std::make_unique<PQUpdate::CachedUpdateCheckResult> (*Offer ("27.2.0"), checkTime));
		 },
		 32006, KR::UniString::Printf (S (31104, 1), offerName), 8, S (31104, 5)},
		{"downloading", [&] { Reach (State::Downloading); }, 32017, S (31101, 1), 11,
		 KR::UniString::Printf (S (31101, 3), offerName)},
		{"paused", [&] { Reach (State::DownloadPaused); }, 32020, KR::UniString::Printf (S (31102, 1), offerName), 11,
		 S (31102, 3)},
		{"manual hotfix", [&] { Reach (State::ManualDownload, PackageType::Hotfix); }, 32018,
		 KR::UniString::Printf (S (31105, 1), "Planora 27.2.0 Hotfix"), 8, S (31105, 4)},
		{"manual update", [&] { Reach (State::ManualDownload); }, 32018,
		 KR::UniString::Printf (S (31105, 1), offerName), 8, S (31105, 3)},
		{"manual with libraries", [&] { Reach (State::ManualDownload, PackageType::UpdateWithLibraries); }, 32018,
		 KR::UniString::Printf (S (31105, 1), "Planora 27.2.0 Update with libraries"), 8, S (31105, 2)},
		{"elsewhere", [&] { Reach (State::DownloadInProgressElsewhere); }, 32017, S (31101, 1), 8, S (31101, 2)},
		{"failed", [&] { Reach (State::DownloadFailed); }, 32019, S (31103, 1), 8, S (31103, 6)},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		TearDown ();
		SetUp ();
		CreatePage ();
		c.reach ();
		EXPECT_EQ (IconOf (5), c.icon);
		EXPECT_EQ (TextOf (6), c.title);
		EXPECT_EQ (TextOf (c.textItem), c.text);
		EXPECT_TRUE (reports.empty ());
	}
}

TEST_F (AboutPage, StateDetails)
{
	CreatePage ();
	Reach (State::ManualDownload);
	EXPECT_EQ (TextOf (19), "Planora 27.2 installer");
	// Value and unit are separate fields of the offer, 85 and MB, and the page joins them with a
	// space.
	EXPECT_EQ (TextOf (21), "85 MB");
	EXPECT_EQ (TextOf (9), S (31120, 2));

	auto offer = Offer ("27.2.0", PackageType::UpdateWithLibraries);
	// The offer's note comes first and the standard sentence for packages with libraries follows
	// it after a space.
	offer->Note = "Close the project first.";
	backend->packageDownloaded = true;
	SelectAndFind (std::move (offer));
	EXPECT_EQ (TextOf (17), "Close the project first. " + S (31104, 4));

	// The backend still reports the package as downloaded, so the state stays the same. This
	// hotfix has neither note nor libraries, and the text of the previous offer must be cleared.
	SelectAndFind (Offer ("27.3.0", PackageType::Hotfix));
	EXPECT_EQ (TextOf (17), "");
}

TEST_F (AboutPage, DownloadFailureTexts)
{
	// The first row puts the service's message into the text, the second has a fixed text and an
	// empty second line, and -36 stands for a code without a text of its own, which is shown as a
	// number.
	struct Case {
		KR::Int32 code;
		KR::UniString message;
		KR::UniString detail;
		KR::UniString second;
	} cases[] = {
		{PQUpdate::DownloadFailedError, "the server answered 404",
		 KR::UniString::Printf (S (31103, 4), "the server answered 404"), S (31103, 5)},
		{PQUpdate::NotEnoughDiskSpaceError, "", S (31103, 6), ""},
		{-36, "", S (31103, 2), "Error code: -36"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.code);
		TearDown ();
		SetUp ();
		CreatePage ();
		// The offer starts a download, which the next line then reports as failed.
		SelectAndFind (Offer ("27.2.0"));
		manager.ReportDownloadFailed (KR::ErrorStatus (c.code, c.message));
		EXPECT_EQ (TextOf (8), c.detail);
		EXPECT_EQ (TextOf (10), c.second);
	}
}

TEST_F (AboutPage, TheDownloadButtonStopsAndResumes)
{
	CreatePage ();
	Reach (State::Downloading);
	WK::Button button (*page, 14);
	EXPECT_EQ (button.GetText (), S (31101, 4));
	WK::Testing::Click (button);
	EXPECT_EQ (backend->stops, 1);
	EXPECT_EQ (button.GetText (), S (31102, 4));
	WK::Testing::Click (button);
	// The offer started the first download and resuming asks the backend for a second one; the
	// same button then offers to stop again.
	EXPECT_EQ (backend->downloads.size (), 2u);
	EXPECT_EQ (button.GetText (), S (31101, 4));
}

TEST_F (AboutPage, TheInstallButton)
{
	// With confirmation the click leads to one dialog request and no install call. Without it the
	// backend installs directly, and of the two failures just the abort resets the view.
	struct Case {
		const char* name;
		bool confirmation;
		KR::Int32 installResult;
		size_t installs;
		int dialogs;
		int resetViews;
	} cases[] = {
		{"through the service's dialog", true, 0, 0, 1, 0},
		{"at once", false, 0, 1, 0, 0},
		{"aborted", false, PQUpdate::InstallationAbortedError, 1, 0, 1},
		{"failed otherwise", false, -36, 1, 0, 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		TearDown ();
		SetUp ();
		CreatePage ();
		Reach (State::ReadyToInstall);
		// Changed after the state was reached, so the page has to ask for these values at the
		// click.
		backend->needInstallConfirmation = c.confirmation;
		backend->installResult = c.installResult;
		WK::Testing::Click (WK::Button (*page, 15));
		EXPECT_EQ (backend->installs.size (), c.installs);
		if (c.installs == 1) {
			EXPECT_EQ (backend->installs[0], std::make_pair (true, false));
		}
		// The count belongs to this row alone, since SetUp resets the dialog recorder; the
		// backend's counts start anew with the new backend.
		EXPECT_EQ (PQUpdateUI::Testing::InstallDialogRequests (), c.dialogs);
		EXPECT_EQ (backend->resetViews, c.resetViews);
	}
}

TEST_F (AboutPage, CheckAgainAndManualDownload)
{
	CreatePage ();
	Reach (State::DownloadFailed);
	WK::Testing::Click (WK::Button (*page, 16));
	// One check comes from the selection in Reach, the other from the button.
	EXPECT_EQ (backend->checks.size (), 2u);

	// The lambda is called on the spot, so the offer can be changed before it is handed over as a
	// temporary.
	manager.ReportCheckFinished ([] {
		auto offer = Offer ("27.2.0");
		offer->ManualDownload = true;
		return offer;
	}());
	WK::Testing::Click (WK::Button (*page, 22));
	EXPECT_EQ (KRUtils::Testing::OpenedUrls (), std::vector<KR::UniString> {"https://updates.example.com/package"});
}

TEST_F (AboutPage, TheUpdateLinkOpensHelpBeforeACheckAndTheNotesAfterwards)
{
	CreatePage ();
	XC::LinkText link (*page, 9);
	EXPECT_EQ (link.GetText (), S (31120, 1));
	EXPECT_TRUE (link.IsLink ());
	EXPECT_EQ (link.GetLinkTarget (), "");
	// The control opens nothing by itself, so what happens here is the page's choice on
	// activation: before a check it opens the help.
	WK::Testing::ActivateLink (link);
	EXPECT_EQ (WK::Testing::ContextHelpAnchors (), std::vector<KR::UniString> {"PlanoraUpdates"});
	EXPECT_TRUE (KRUtils::Testing::OpenedUrls ().empty ());

	auto offer = Offer ("27.2.0");
	offer->Link = "https://planora.example.com/notes/27.2";
	SelectAndFind (std::move (offer));
	WK::Testing::ActivateLink (link);
	manager.StopDownload ();
	// This offer is given no Link of its own here, and the page falls back to the backend's update
	// URL, the second one expected below.
	SelectAndFind (Offer ("27.3.0"));
	WK::Testing::ActivateLink (link);
	EXPECT_EQ (KRUtils::Testing::OpenedUrls (),
			   (std::vector<KR::UniString> {"https://planora.example.com/notes/27.2", backend->updateUrl}));
	// Still the one anchor from before the check: the later activations opened notes, not help.
	EXPECT_EQ (WK::Testing::ContextHelpAnchors ().size (), 1u);
}

TEST_F (AboutPage, LibrarySection)
{
	CreatePage ();
	XC::LinkText libraryLink (*page, 27);
	EXPECT_EQ (IconOf (25), 32021);
	EXPECT_EQ (TextOf (26), S (31107, 1));
	EXPECT_FALSE (libraryLink.IsVisible ());

	// The library flag sits on a result without an offer, so the section must follow it
	// independently of whether there is an update for the product itself.
	auto offer = NoOffer ();
	offer->LibraryUpdateAvailable = true;
	SelectAndFind (std::move (offer));
	EXPECT_EQ (IconOf (25), 32020);
	EXPECT_EQ (TextOf (26), S (31107, 2));
	EXPECT_TRUE (libraryLink.IsVisible ());
	EXPECT_EQ (libraryLink.GetLinkTarget (), backend->updateUrl);
	WK::Testing::ActivateLink (libraryLink);
	EXPECT_EQ (KRUtils::Testing::OpenedUrls (), std::vector<KR::UniString> {backend->updateUrl});
}

TEST_F (AboutPage, TheLibrarySectionMovesWithTheState)
{
	CreatePage ();
	// The positions before any state change. Offsets are measured from these, not from the
	// previous state: moving from 165 to 8 must give top + 8, not top + 173, and an offset of 0
	// must restore the start.
	std::vector<short> tops;
	for (short item = 24; item <= 27; ++item)
		tops.push_back (page->GetItem (item)->GetRect ().GetTop ());
	auto topsMovedBy = [&] (short offset) {
		for (short item = 24; item <= 27; ++item)
			if (page->GetItem (item)->GetRect ().GetTop () != tops[item - 24] + offset)
				return false;
		return true;
	};
	Reach (State::ReadyToInstall);
	EXPECT_TRUE (topsMovedBy (165));
	// Sets the state number directly, so the section can be checked without the steps that would
	// lead there.
	PQUpdate::Testing::SetState (7, Offer ("27.2.0"));
	EXPECT_TRUE (topsMovedBy (8));
	PQUpdate::Testing::SetState (3, Offer ("27.2.0"));
	EXPECT_TRUE (topsMovedBy (165));
	PQUpdate::Testing::SetState (0, NoOffer ());
	EXPECT_TRUE (topsMovedBy (0));
}

TEST_F (AboutPage, AnUnknownStateIsShownAsNotCheckedWithTheOffsetOfState6)
{
	CreatePage ();
	// The page has just been created in the not-checked state, so its visible items are the
	// expected fallback.
	std::vector<short> before = VisibleItems ();
	short top = page->GetItem (24)->GetRect ().GetTop ();
	PQUpdate::Testing::SetState (9, NoOffer ());
	EXPECT_EQ (VisibleItems (), before);
	EXPECT_EQ (TextOf (6), S (31100, 1));
	EXPECT_EQ (page->GetItem (24)->GetRect ().GetTop (), top + 160);
	// Visibility and offset are looked up in separate tables, and each lookup reports its own
	// miss, visibility first. The strings repeat the conditions in the page's code, so renaming a
	// variable there changes them.
	EXPECT_EQ (reports, (std::vector<std::string> {"pqUpdateStateDependentControls.count (state) == 1",
												   "libControlOffsets.count (pqUpdateState) == 1"}));
}

TEST_F (AboutPage, HandlersWithoutTheirResultWarnAndKeepTheTexts)
{
	CreatePage ();
	KR::UniString title = TextOf (6);
	// This state needs a cached result and gets a plain one, so its handler must report that and
	// leave the title as it was.
	PQUpdate::Testing::SetState (1, NoOffer ());
	EXPECT_EQ (reports, std::vector<std::string> {"cachedResult != nullptr"});
	EXPECT_EQ (TextOf (6), title);
	for (KR::Int32 state = 3; state <= 8; ++state) {
		SCOPED_TRACE (state);
		// Reports add up over the test; clearing them lets each round expect exactly one.
		reports.clear ();
		PQUpdate::Testing::SetState (state, nullptr);
		EXPECT_EQ (reports, std::vector<std::string> {"PQUpdate::UpdateManager::GetInstance ().PQUpdateExists ()"});
		EXPECT_EQ (TextOf (6), title);
	}
	// The visibility still follows the state.
	EXPECT_TRUE (page->GetItem (16)->IsVisible ());
}

TEST_F (AboutPage, AnUnknownPackageTypeIsDescribedAsAnUpdate)
{
	CreatePage ();
	Reach (State::ManualDownload, PackageType::Unknown);
	// The same text as for a plain update, together with one report about the type.
	EXPECT_EQ (TextOf (8), S (31105, 3));
	EXPECT_EQ (reports, std::vector<std::string> {"Not implemented PQUpdate::PackageType!"});
}

TEST_F (AboutPage, ProgressIsTruncated)
{
	CreatePage ();
	Reach (State::Downloading);
	WK::ProgressBar bar (*page, 13);
	// 42.7 would round to 43 and 99.9 to 100, so both show that the fraction is cut off and that
	// 100% is not shown early.
	for (auto [progress, value, text] : {std::tuple {42.7, 42, "42%"}, std::tuple {99.9, 99, "99%"}}) {
		manager.ReportDownloadProgress (progress);
		EXPECT_EQ (bar.GetValue (), value);
		EXPECT_EQ (TextOf (12), text);
	}
}

TEST_F (AboutPage, WithoutAnUpdateServiceTheLibrarySectionStaysHidden)
{
	// Replaces the backend from SetUp before the page exists, so the page is built without a
	// service.
	manager.SetBackend (nullptr);
	CreatePage ();
	// The result announces a library update, which would normally show the link as well; still,
	// even items 24 to 26, visible in the other states, must stay hidden.
	PQUpdate::Testing::SetState (3, [] {
		auto offer = Offer ("27.2.0");
		offer->LibraryUpdateAvailable = true;
		return offer;
	}());
	for (short item = 24; item <= 27; ++item)
		EXPECT_FALSE (page->GetItem (item)->IsVisible ()) << item;
}

}
