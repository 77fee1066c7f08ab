/*
 * Checks the page functions for sample projects and online courses against a recording sample
 * manager. Calls go from the page to the manager, while download status comes back from the
 * manager as onMessage scripts in every page that listens. Opening a sample is put off to the GLib
 * main loop, so those tests must run the loop before they look at the result. Opened links and
 * redirects are kept by KRUtils::Testing outside the page, which is why the fixture resets them.
 */
#include "ExtensionPage.hpp"
#include "Support/Fakes/RecordingSampleProjectManager.hpp"

#include "KRUtils/BrowserTesting.hpp"
#include "WebApp/SampleProjectOperationsExtension.hpp"

#include <gtest/gtest.h>

#include <glib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace HS;
using namespace HS::Testing;
using Download = RecordingSampleProjectManager::Download;
using Status = ISampleProjectManager::Status;

// Runs what is ready on the default context until nothing is left. FALSE means that an iteration
// does not wait, so the loop ends as soon as one finds no work; a source that is always ready
// would keep it going forever.
void DrainMainLoop ()
{
	while (g_main_context_iteration (g_main_context_default (), FALSE)) {
	}
}

class WebAppSampleProjectOperationsExtension : public testing::Test {
protected:
	WebAppSampleProjectOperationsExtension ()
	{
		// A task left over from an earlier test in the same process would otherwise run in the
		// middle of this one.
		DrainMainLoop ();
		KRUtils::Testing::Reset ();
		page.emplace (std::make_unique<SampleProjectOperationsExtension> (manager));
	}
	~WebAppSampleProjectOperationsExtension () override { KRUtils::Testing::Reset (); }

	// Has to outlive the page: the extension unregisters from it on closing, and a deferred open
	// uses it even later.
	RecordingSampleProjectManager manager;
	// Optional so that a test can destroy the page early with reset.
	std::optional<ExtensionPage> page;
};

TEST_F (WebAppSampleProjectOperationsExtension, ListsTheHostsSamplesAsText)
{
	// The size is a number in the host's record but text in the reply, 52428800 becoming
	// "52428800". Neither path is expected to exist on disk, so there is no time field.
	manager.samples.emplace_back ("Villa", "/samples/Villa.pln", "villa.png", 52428800ull);
	manager.samples.emplace_back ("Tower", "", "", 0ull);
	EXPECT_EQ (page->CallFromPage ("getExampleProjects").text,
			   R"([{"title":"Villa","path":"/samples/Villa.pln","image":"villa.png","size":"52428800"},)"
			   R"({"title":"Tower","path":"","image":"","size":"0"}])");
}

TEST_F (WebAppSampleProjectOperationsExtension, AddsTheFilesTimeAfterTheFourFieldsForAFileOnDisk)
{
	// The process id keeps test runs that happen at the same time out of each other's folder.
	const std::filesystem::path folder =
		std::filesystem::temp_directory_path () / ("hs-sample-time-" + std::to_string (::getpid ()));
	std::filesystem::create_directories (folder);
	const std::filesystem::path file = folder / "Villa.pln";
	// The unnamed stream is closed at the end of this statement. That must happen before the time
	// is set, since a later write would change the time again.
	std::ofstream (file) << "sample";
	// 2026-01-02 03:04:05 UTC
	const std::chrono::sys_seconds written {std::chrono::seconds {1767323045}};
	// The file clock may count from another epoch than the system clock, so the time is converted
	// first.
	std::filesystem::last_write_time (file, std::chrono::file_clock::from_sys (written));
	manager.samples.emplace_back ("Villa", KR::UniString (file.string ()), "", 6ull);
	// Neither a missing file nor a folder gets the "modified" field; it is left out, not sent
	// empty or as zero.
	manager.samples.emplace_back ("Gone", KR::UniString ((folder / "missing.pln").string ()), "", 0ull);
	manager.samples.emplace_back ("Folder", KR::UniString (folder.string ()), "", 0ull);
	EXPECT_EQ (page->CallFromPage ("getExampleProjects").text,
			   R"([{"title":"Villa","path":")" + file.string () +
				   R"(","image":"","size":"6","modified":"1767323045"},)"
				   R"({"title":"Gone","path":")" +
				   (folder / "missing.pln").string () +
				   R"(","image":"","size":"0"},)"
				   R"({"title":"Folder","path":")" +
				   folder.string () + R"(","image":"","size":"0"}])");
	// Reached even if the comparison fails, because EXPECT does not end the test.
	std::filesystem::remove_all (folder);
}

TEST_F (WebAppSampleProjectOperationsExtension, DownloadsWithTheNameAfterTheLastAt)
{
	// The key goes to the host whole, and the name is what follows its last @. So "example@Tower @
	// Night" gives " Night", with its leading blank kept. The texts are taken in order and other
	// values are passed over: in ["u",7,"example@Gap","i"] the 7 is skipped and "i" is still the
	// image.
	struct Case {
		const char* arguments;
		Download download;
	} cases[] = {
		{R"(["https://cms/files/villa.zip","example@Villa","data:image/png;base64,AA"])",
		 {"example@Villa", "Villa", "https://cms/files/villa.zip", "data:image/png;base64,AA"}},
		{R"(["https://cms/t.zip","example@Tower @ Night","https://cms/t.png"])",
		 {"example@Tower @ Night", " Night", "https://cms/t.zip", "https://cms/t.png"}},
		{R"(["u","example@It's","i","ignored"])", {"example@It's", "It's", "u", "i"}},
		{R"(["u",7,"example@Gap","i"])", {"example@Gap", "Gap", "u", "i"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.arguments);
		manager.downloads.clear ();
		EXPECT_EQ (page->CallFromPage ("downloadFile", c.arguments).text, "undefined");
		EXPECT_EQ (manager.downloads, std::vector<Download> {c.download});
	}
}

TEST_F (WebAppSampleProjectOperationsExtension, PassesTheRecordsSizeGivenAfterTheTexts)
{
	// The size counts only if it comes after the third text, so the 5 in the fourth row is
	// ignored. 12582912.0 is accepted as a whole number, while a negative, fractional or huge
	// number, or a number given as text, becomes 0 and the download still goes ahead.
	struct Case {
		const char* arguments;
		std::uint64_t size;
	} cases[] = {
		{R"(["u","example@Villa","i",12582912])", 12582912},
		{R"(["u","example@Villa","i",12582912.0])", 12582912},
		{R"(["u","example@Villa","i"])", 0},
		{R"(["u",5,"example@Villa","i"])", 0},
		{R"(["u","example@Villa","i",-3])", 0},
		{R"(["u","example@Villa","i",1.5])", 0},
		{R"(["u","example@Villa","i",1e300])", 0},
		{R"(["u","example@Villa","i","12"])", 0},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.arguments);
		manager.expectedSizes.clear ();
		EXPECT_TRUE (page->CallFromPage ("downloadFile", c.arguments).resolved);
		// A size of 0 is recorded like the others, so this also shows that each row made exactly
		// one host call.
		EXPECT_EQ (manager.expectedSizes, std::vector<std::uint64_t> {c.size});
	}
}

TEST_F (WebAppSampleProjectOperationsExtension, RefusesADownloadWithoutThreeTexts)
{
	// Each row has just two texts; a number or a null does not stand in for the third.
	for (const char* argument : {R"(["u","example@Villa",5])", R"(["u","example@Villa"])", R"([null,"k","i"])"}) {
		SCOPED_TRACE (argument);
		// The message is compared too, which EXPECT_THROW would not do.
		try {
			page->Call ("downloadFile", argument);
			ADD_FAILURE () << "accepted";
		} catch (const std::logic_error& error) {
			EXPECT_STREQ (error.what (), "Invalid DownloadSampleProject parameters!");
		}
	}
	// Not an array at all: nothing happens.
	EXPECT_EQ (page->CallFromPage ("downloadFile", R"(["example@Villa"])").text, "undefined");
	// A single argument reaches the function bare and not inside an array, so this call and the
	// one above it are ignored, whereas an array with too few texts throws.
	EXPECT_EQ (page->CallFromPage ("downloadFile").text, "undefined");
	EXPECT_TRUE (manager.downloads.empty ());
}

TEST_F (WebAppSampleProjectOperationsExtension, AKeyWithoutAtIsReportedAndUsedWhole)
{
	// Collects assertion reports, so that the test can count and read them.
	RecordedReports reports;
	EXPECT_TRUE (page->CallFromPage ("removeSample", R"(["Villa"])").resolved);
	EXPECT_EQ (manager.removed, std::vector<KR::UniString> {"Villa"});
	// Splitting "Villa" at @ gives one part where two are wanted. That is reported, but the call
	// still resolves and the removal goes ahead.
	ASSERT_EQ (reports.reports.size (), 1u);
	EXPECT_EQ (reports.reports[0].text, "results.GetSize () >= 2");

	EXPECT_TRUE (page->CallFromPage ("removeSample", R"(["example@Villa"])").resolved);
	EXPECT_EQ (manager.removed.back (), "Villa");
	// The well-formed key added no report, so the count stays at one.
	EXPECT_EQ (reports.reports.size (), 1u);
	EXPECT_THROW (page->Call ("removeSample"), KR::NullReferenceException);
}

TEST_F (WebAppSampleProjectOperationsExtension, CancelsOnlyForATextKey)
{
	// A number or a missing argument is ignored without an exception, unlike in removeSample,
	// where a missing one throws.
	page->CallFromPage ("cancelDownloadFile", "[42]");
	page->CallFromPage ("cancelDownloadFile");
	EXPECT_TRUE (manager.cancelled.empty ());
	page->CallFromPage ("cancelDownloadFile", R"(["example@Villa"])");
	// The whole key is passed on, not the part after the @, because a download is known to the
	// host by its key.
	EXPECT_EQ (manager.cancelled, std::vector<KR::UniString> {"example@Villa"});
}

TEST_F (WebAppSampleProjectOperationsExtension, OpensTheSampleOnlyAfterTheCallHasReturned)
{
	EXPECT_EQ (page->CallFromPage ("openExampleProject", R"(["  Villa d'Este "])").text, "undefined");
	// The page already has its reply, yet nothing is open until the loop runs.
	EXPECT_TRUE (manager.opened.empty ());
	DrainMainLoop ();
	// The name arrives as given, with blanks and apostrophe.
	EXPECT_EQ (manager.opened, std::vector<KR::UniString> {"  Villa d'Este "});

	// Neither call may leave a task behind, which is why the loop is run again before counting.
	page->CallFromPage ("openExampleProject", "[3]");
	page->CallFromPage ("openExampleProject");
	DrainMainLoop ();
	EXPECT_EQ (manager.opened.size (), 1u);
}

TEST_F (WebAppSampleProjectOperationsExtension, ADeferredOpenOutlivesTheClosedPage)
{
	// Queues the task without running it. The task may not depend on the extension, which is gone
	// by the time it runs; manager belongs to the fixture and is still there.
	page->CallFromPage ("openExampleProject", R"(["Villa"])");
	page.reset (); // the extension is freed before the loop runs the task
	DrainMainLoop ();
	EXPECT_EQ (manager.opened, std::vector<KR::UniString> {"Villa"});
}

TEST_F (WebAppSampleProjectOperationsExtension, OpensOnlyTrimmedWebAddressesForCourses)
{
	page->CallFromPage ("openOnlineCourse", R"([" https://learn.example.com/c/1 "])");
	page->CallFromPage ("openOnlineCourse", R"(["file:///home/user/.bashrc"])");
	page->CallFromPage ("openOnlineCourse", R"(["planora-launcher://run?cmd=rm"])");
	page->CallFromPage ("openOnlineCourse", "[12]");
	// One address from four calls, trimmed; a file path, another scheme and a number open nothing.
	EXPECT_EQ (KRUtils::Testing::OpenedUrls (), std::vector<KR::UniString> {"https://learn.example.com/c/1"});
	EXPECT_THROW (page->Call ("openOnlineCourse"), KR::NullReferenceException);
}

TEST_F (WebAppSampleProjectOperationsExtension, DiscoverMoreOpensTheRedirectPages)
{
	// The argument is ignored, so both functions go to a fixed page of their own.
	page->CallFromPage ("discoverMoreOnlineCourses", "[1]");
	page->CallFromPage ("discoverMoreSampleProjects");
	using KRUtils::Testing::RedirectCall;
	EXPECT_EQ (KRUtils::Testing::RedirectCalls (), (std::vector<RedirectCall> {{"onboarding", "onlinecourses", ""},
																			   {"onboarding", "exampleprojects", ""}}));
	// Each redirect also opens an address, so both lists are checked.
	EXPECT_EQ (KRUtils::Testing::OpenedUrls ().size (), 2u);
}

TEST_F (WebAppSampleProjectOperationsExtension, RelaysEveryStatusWithItsTypeWordAndProgress)
{
	// The type word depends on the status and the payload is the progress as quoted text, so
	// UpdateProgress with 57 gives 'updateProgress' and '57'. In the last row the low 32 bits are
	// all ones, which reads as -1 when signed.
	struct Case {
		Status status;
		std::int64_t progress;
		const char* script;
	} cases[] = {
		{Status::Started, 0, "onMessage ({ key: 'example@Villa', type: 'started', payload: '0' });"},
		{Status::UpdateProgress, 57, "onMessage ({ key: 'example@Villa', type: 'updateProgress', payload: '57' });"},
		{Status::Success, 100, "onMessage ({ key: 'example@Villa', type: 'success', payload: '100' });"},
		{Status::Cancelled, 12, "onMessage ({ key: 'example@Villa', type: 'cancelled', payload: '12' });"},
		{Status::Failed, -1, "onMessage ({ key: 'example@Villa', type: 'failed', payload: '-1' });"},
		// Only the low 32 bits travel, as a signed number.
		{Status::UpdateProgress, 0x1FFFFFFFFll,
		 "onMessage ({ key: 'example@Villa', type: 'updateProgress', payload: '-1' });"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.script);
		// Drops the scripts of the previous row, so that exactly one is expected.
		page->Engine ().ClearRecords ();
		manager.Report ({"example@Villa", c.status, c.progress});
		EXPECT_EQ (page->Scripts (), std::vector<KR::UniString> {c.script});
	}
}

TEST_F (WebAppSampleProjectOperationsExtension, AKeyWithQuotesAndBreaksStaysOneLiteral)
{
	// The key ends up inside a script literal in single quotes. The apostrophe and the backslash
	// therefore get a backslash, and the line feed and U+2028 are written as escapes, since a raw
	// line break would end the literal. Double quotes do no harm there and stay as they are.
	manager.Report ({"example@Bob's \\ \"House\"\n\u2028", Status::Success, 100});
	EXPECT_EQ (page->Scripts (),
			   std::vector<KR::UniString> {"onMessage ({ key: 'example@Bob\\'s \\\\ \"House\"\\n\\u2028', "
										   "type: 'success', payload: '100' });"});
}

TEST_F (WebAppSampleProjectOperationsExtension, StopsListeningWhenThePageCloses)
{
	// Makes sure there was a listener to begin with; otherwise the empty list below would prove
	// nothing.
	ASSERT_EQ (manager.listeners.size (), 1u);
	page.reset ();
	EXPECT_TRUE (manager.listeners.empty ());
}

TEST (WebAppSampleDownloadStatus, DropsStatusThatArrivesBeforeTheSender)
{
	RecordingSampleProjectManager manager;
	WK::HeadlessBrowser browser;
	// Listens from construction on, but has no way to reach the page until SetMessageSender is
	// called.
	SampleProjectOperationsExtension extension (manager);
	manager.Report ({"example@Villa", Status::Started, 0});
	EXPECT_TRUE (WK::Testing::EngineOf (browser).Scripts ().empty ());
	extension.SetMessageSender (WebAppMessageSender (browser));
	manager.Report ({"example@Villa", Status::Started, 0});
	// One script, not two: the first status was dropped and is not sent later.
	EXPECT_EQ (WK::Testing::EngineOf (browser).Scripts ().size (), 1u);
}

TEST (WebAppSampleDownloadStatus, EveryOpenPageShowsTheSameDownload)
{
	RecordingSampleProjectManager manager;
	ExtensionPage home (std::make_unique<SampleProjectOperationsExtension> (manager));
	ExtensionPage learn (std::make_unique<SampleProjectOperationsExtension> (manager));
	// A status carries no page id, so one report goes to both listeners.
	manager.Report ({"example@Villa", Status::UpdateProgress, 42});
	EXPECT_EQ (home.Scripts (), learn.Scripts ());
	// Needed next to the comparison above, which two empty lists would also pass.
	EXPECT_EQ (home.Scripts ().size (), 1u);
}

}
