/*
 * Drives sample downloads end to end: a local content server serves the files, the manager passes
 * requests to the library, and the library writes into a temporary samples folder. Status updates
 * come back through a callback while the test runs the main loop, so a test starts a download,
 * pumps the loop until an end status is seen, and then compares the collected reports with the
 * files on disk. Successful, cancelled, failed, redirected and wrongly sized downloads are
 * covered, as are updates of a sample already present and a damaged index.
 */
#include "Host/HostTestSupport.hpp"

#include "ContentServer/ContentServer.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Samples/SampleLibrary.hpp"
#include "Samples/SampleProjectManager.hpp"
#include "Support/TestHttpServer.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using HostTesting::FilesIn;
using HostTesting::RecordingProjectDialogs;
using HostTesting::RunMainLoopFor;
using HostTesting::RunMainLoopUntil;
using HostTesting::TemporaryFolder;
using Status = HS::ISampleProjectManager::Status;

constexpr const char* smallSample = "/uploads/samples/mountain-hut.planora";
constexpr std::uintmax_t smallSampleSize = 3UL * 1024 * 1024;
constexpr const char* largeSample = "/uploads/samples/riverside-villa.planora";
constexpr std::uintmax_t largeSampleSize = 12UL * 1024 * 1024;

struct Report {
	std::string key;
	Status status;
	std::int64_t progress;
};

// Started and UpdateProgress are the statuses that leave a download running. The waiting loops use
// this to decide when to stop, so a new final status has to be added here or they run until they
// time out.
bool IsEnd (Status status)
{
	return status == Status::Success || status == Status::Cancelled || status == Status::Failed;
}

// Each test gets a fresh folder, server, library and manager. The callback set up in SetUp appends
// to reports, which the tests read between runs of the main loop.
class HostSampleDownload : public testing::Test {
protected:
	void SetUp () override
	{
		// A fatal failure in SetUp makes gtest skip the test body, so a server that did not start
		// shows up as its own message and not as a failed download.
		ASSERT_TRUE (server->IsRunning ()) << server->GetStatus ().GetErrorMessage ();
		manager.RegisterStatusCallback (KR::Guid::Generate (),
										[this] (const HS::ISampleProjectManager::StatusUpdate& update) {
											reports.push_back ({update.key.ToUtf8 (), update.status, update.progress});
										});
	}

	void UseThrottledServer ()
	{
		// At 512 KiB per second the 12 MiB sample needs about 24 seconds, which leaves ample time
		// to act in the middle of a transfer. The new server is built before the old one is
		// released, so a test must ask GetAddress again after this call.
		server = std::make_unique<Host::ContentServer> (HOMESCREEN_HOST_CONTENT_DIR,
														Host::ContentServer::Options {512UL * 1024});
	}

	// Starts a download and runs the main loop until it ends; the reports for that key.
	std::vector<Report> Download (const std::string& key, const KR::UniString& title, const std::string& url)
	{
		// Without this, the end status of an earlier download would satisfy the wait below at
		// once.
		reports.clear ();
		manager.DownloadSampleProject (KR::UniString (key), title, KR::UniString (url), "data:image/png;base64,AAAA");
		// Fatal assertions work only in functions that return void. A time-out is therefore
		// recorded as a failure here, and the reports gathered so far are still returned.
		EXPECT_TRUE (RunMainLoopUntil ([&] { return !reports.empty () && IsEnd (reports.back ().status); }))
			<< "no end reported for " << url;
		return reports;
	}

	std::vector<std::string> Samples () const
	{
		std::vector<std::string> titles;
		library.Enumerate ([&] (const HS::SampleProject& sample) { titles.push_back (sample.Title ().ToUtf8 ()); });
		return titles;
	}

	// The samples folder holds nothing but the index (and the files of finished downloads).
	std::vector<std::string> PartialFiles () const
	{
		// Temporary files are recognised by their leading dot. This works because finished samples
		// do not get such a name, even for a title like ".hidden", which a test below checks.
		std::vector<std::string> partial;
		for (const std::string& name : FilesIn (samples))
			if (name.starts_with ("."))
				partial.push_back (name);
		return partial;
	}

	// Members are built in the order of declaration and each initialiser uses members above it:
	// samples and store need temporary, opener needs store and dialogs, library needs opener, and
	// manager needs library. Moving one up would make it use an object that does not exist yet.
	TemporaryFolder temporary;
	std::filesystem::path samples = temporary.path / "Samples";
	std::unique_ptr<Host::ContentServer> server = std::make_unique<Host::ContentServer> (HOMESCREEN_HOST_CONTENT_DIR);
	Host::RecentProjectStore store {temporary.path / "data"};
	RecordingProjectDialogs dialogs;
	Host::ProjectOpener opener {store, dialogs};
	Host::SampleLibrary library {samples, opener};
	Host::SampleProjectManager manager {library};
	std::vector<Report> reports;
};

TEST_F (HostSampleDownload, ADownloadReportsStartProgressAndSuccessAndLandsUnderItsTitle)
{
	std::vector<Report> got =
		Download ("example@Riverside Villa", "Riverside Villa", server->GetAddress () + largeSample);

	ASSERT_GE (got.size (), 3u);
	EXPECT_EQ (got.front ().status, Status::Started);
	EXPECT_EQ (got.back ().status, Status::Success);
	EXPECT_EQ (got.back ().progress, 100);
	// Starting at -1 lets the first progress report be 0. Equal values in a row are accepted;
	// going backwards is not.
	std::int64_t last = -1;
	int progressReports = 0;
	// Looks at the reports between the first and the last. Writing i + 1 < size instead of i <
	// size - 1 keeps the unsigned arithmetic from wrapping round on a short list.
	for (std::size_t i = 1; i + 1 < got.size (); ++i) {
		EXPECT_EQ (got[i].status, Status::UpdateProgress);
		EXPECT_GE (got[i].progress, last);
		EXPECT_LE (got[i].progress, 100);
		last = got[i].progress;
		++progressReports;
	}
	EXPECT_GT (progressReports, 5) << "a large file reports its progress on the way";
	for (const Report& report : got)
		EXPECT_EQ (report.key, "example@Riverside Villa");

	std::filesystem::path file = samples / "Riverside Villa.planora";
	ASSERT_TRUE (std::filesystem::is_regular_file (file));
	EXPECT_EQ (std::filesystem::file_size (file), largeSampleSize);
	EXPECT_TRUE (PartialFiles ().empty ());

	// The listed sample carries what was passed to the download (the thumbnail) and what was found
	// out from it: the path, and the size as decimal text.
	std::vector<HS::SampleProject> listed;
	library.Enumerate ([&] (const HS::SampleProject& sample) { listed.push_back (sample); });
	ASSERT_EQ (listed.size (), 1u);
	EXPECT_EQ (listed[0].Path (), KR::UniString (file.string ()));
	EXPECT_EQ (listed[0].Size (), KR::UniString (std::to_string (largeSampleSize)));
	EXPECT_EQ (listed[0].Thumbnail (), "data:image/png;base64,AAAA");

	// Opening goes by title, not by the download key. The commands have to settle before the
	// recorded dialogs are looked at; the opened file then also stands in the recent projects.
	manager.OpenSampleProject ("Riverside Villa");
	ASSERT_TRUE (HostTesting::SettleProjectCommands (opener));
	ASSERT_EQ (dialogs.opened.size (), 1u);
	EXPECT_EQ (dialogs.opened[0].origin, Host::OpenedProject::Origin::SampleProject);
	EXPECT_TRUE (store.Contains (file));

	// The index survives a restart; removing the sample takes its file.
	Host::SampleLibrary reopened (samples, opener);
	EXPECT_TRUE (reopened.FileOf ("Riverside Villa").has_value ());
	manager.RemoveSampleProject ("Riverside Villa");
	EXPECT_FALSE (std::filesystem::exists (file));
	EXPECT_TRUE (Samples ().empty ());
}

TEST_F (HostSampleDownload, UnsafeTitlesStayInsideTheSamplesFolderAndNeverOverwrite)
{
	// The titles try path separators, dot names, control characters and a name of 300 bytes, above
	// the 255 checked below. The explicit length 10 keeps the text after the NUL, which would
	// otherwise end the string at "nul". The last two titles become the same file name once the
	// slash is replaced.
	const std::vector<std::string> titles {
		"../../escape",			std::string ("nul\0inside", 10), "...",		"..",		 "/",
		"line\nbreak\ttab\x01", std::string (300, 'w'),			 ".hidden", "Twin/Name", "Twin Name"};
	std::vector<std::filesystem::path> files;
	for (const std::string& title : titles) {
		std::vector<Report> got =
			Download ("example@" + title, KR::UniString (title), server->GetAddress () + smallSample);
		ASSERT_EQ (got.back ().status, Status::Success) << title;
		std::optional<std::filesystem::path> file = library.FileOf (KR::UniString (title));
		ASSERT_TRUE (file.has_value ()) << title;
		EXPECT_EQ (file->parent_path (), samples) << title;
		std::string name = file->filename ().string ();
		EXPECT_FALSE (name.starts_with (".")) << name;
		EXPECT_LE (name.size (), 255u);
		EXPECT_EQ (name.find ('\0'), std::string::npos);
		// Plain char may be signed, in which case the bytes of a non-ASCII UTF-8 character would
		// be negative and fail the comparison. The cast makes them 0x80 and above.
		for (char c : name)
			EXPECT_GE (static_cast<unsigned char> (c), 0x20) << name;
		EXPECT_EQ (std::filesystem::file_size (*file), smallSampleSize);
		files.push_back (*file);
	}
	// Sorting puts equal paths side by side, which adjacent_find needs to notice a file used
	// twice.
	std::sort (files.begin (), files.end ());
	EXPECT_EQ (std::adjacent_find (files.begin (), files.end ()), files.end ()) << "two titles share a file";
	EXPECT_EQ (Samples ().size (), titles.size ());
	// Both titles ask for "Twin Name.planora", so the one that finds the name taken gets " (2)"
	// instead of overwriting the other sample.
	EXPECT_TRUE (std::filesystem::exists (samples / "Twin Name.planora"));
	EXPECT_TRUE (std::filesystem::exists (samples / "Twin Name (2).planora"));
	EXPECT_TRUE (PartialFiles ().empty ());
	EXPECT_FALSE (std::filesystem::exists (temporary.path / "escape.planora"));
}

TEST_F (HostSampleDownload, ACancelledDownloadLeavesNoFile)
{
	UseThrottledServer ();
	manager.DownloadSampleProject ("example@Villa", "Villa", KR::UniString (server->GetAddress () + largeSample), "");
	// Waits for progress above 0, so that bytes have arrived and the cancellation meets a transfer
	// under way rather than one still connecting.
	ASSERT_TRUE (RunMainLoopUntil ([&] {
		return std::any_of (reports.begin (), reports.end (),
							[] (const Report& r) { return r.status == Status::UpdateProgress && r.progress > 0; });
	}));
	EXPECT_FALSE (PartialFiles ().empty ()) << "the bytes so far are in a temporary file";
	manager.CancelDownload ("example@Villa");
	ASSERT_TRUE (RunMainLoopUntil ([&] { return IsEnd (reports.back ().status); }));
	EXPECT_EQ (reports.back ().status, Status::Cancelled);
	// The report before Cancelled exists because the wait above saw a progress report. Below 100
	// it shows that the download was really cut short.
	EXPECT_LT (reports[reports.size () - 2].progress, 100);
	// Not even an index is expected, since no download has finished in this folder.
	EXPECT_TRUE (FilesIn (samples).empty ());
	EXPECT_FALSE (library.IsDownloading ("example@Villa"));
	RunMainLoopFor (std::chrono::milliseconds (100));
	EXPECT_EQ (reports.back ().status, Status::Cancelled) << "nothing comes after the end";
}

TEST_F (HostSampleDownload, AnUpdateReplacesTheDownloadedFileOnlyWhenItIsComplete)
{
	ASSERT_EQ (Download ("example@Hut", "Hut", server->GetAddress () + smallSample).back ().status, Status::Success);
	const std::filesystem::path old = *library.FileOf ("Hut");
	ASSERT_EQ (std::filesystem::file_size (old), smallSampleSize);

	// Failed or cancelled updates keep the old file where it was, whole, and listed.
	Testing::TestHttpServer early;
	// The server announces 100000 bytes and closes the connection early, so the update fails after
	// part of the content has come.
	EXPECT_EQ (Download ("example@Hut", "Hut", early.address + "/half/100000").back ().status, Status::Failed);
	EXPECT_EQ (Download ("example@Hut", "Hut", server->GetAddress () + "/uploads/samples/gone.planora").back ().status,
			   Status::Failed);
	UseThrottledServer ();
	reports.clear ();
	manager.DownloadSampleProject ("example@Hut", "Hut", KR::UniString (server->GetAddress () + largeSample), "");
	ASSERT_TRUE (
		RunMainLoopUntil ([&] { return !reports.empty () && reports.back ().status == Status::UpdateProgress; }));
	manager.CancelDownload ("example@Hut");
	ASSERT_TRUE (RunMainLoopUntil ([&] { return IsEnd (reports.back ().status); }));
	EXPECT_EQ (reports.back ().status, Status::Cancelled);
	EXPECT_EQ (*library.FileOf ("Hut"), old);
	EXPECT_EQ (std::filesystem::file_size (old), smallSampleSize);
	EXPECT_EQ (Samples (), std::vector<std::string> {"Hut"});
	EXPECT_TRUE (PartialFiles ().empty ());

	// A complete update takes the old file's place: one file, the new content.
	server = std::make_unique<Host::ContentServer> (HOMESCREEN_HOST_CONTENT_DIR);
	EXPECT_EQ (Download ("example@Hut", "Hut", server->GetAddress () + largeSample).back ().status, Status::Success);
	const std::filesystem::path updated = *library.FileOf ("Hut");
	EXPECT_EQ (std::filesystem::file_size (updated), largeSampleSize);
	EXPECT_EQ (Samples (), std::vector<std::string> {"Hut"});
	EXPECT_EQ (FilesIn (samples).size (), 2u) << "the index and the one sample file";
	// An update may keep the file name or choose another. Only in the second case is there an old
	// path that has to be gone.
	if (updated != old) {
		EXPECT_FALSE (std::filesystem::exists (old));
	}
}

TEST_F (HostSampleDownload, FailedDownloadsLeaveNoFile)
{
	Testing::TestHttpServer redirects;
	redirects.Script ("/no-content", {SOUP_STATUS_NO_CONTENT, "", ""});
	redirects.Script ("/empty", {SOUP_STATUS_OK, "application/octet-stream", ""});
	const std::string toSample = "?to=" + server->GetAddress () + smallSample;
	// A server of its own, so that the bound on requests below counts only the redirect cases.
	Testing::TestHttpServer early;
	// The cases fail at different stages: some addresses are not acceptable for a download at all,
	// some servers cannot be reached or answer with an error, and some answers are successful by
	// status but bring no bytes.
	const std::vector<std::pair<const char*, std::string>> cases {
		{"not found", server->GetAddress () + "/uploads/samples/no-such-sample.planora"},
		{"server closes early", early.address + "/half/100000"},
		{"endless redirects", redirects.address + "/loop"},
		{"one redirect too many", redirects.address + "/hop/5" + toSample},
		{"redirect to a file", redirects.address + "/redirect?to=file:///etc/hostname"},
		{"ftp", "ftp://127.0.0.1/sample.planora"},
		{"file", "file:///etc/hostname"},
		{"script", "javascript:alert(1)"},
		{"no scheme", "/uploads/samples/mountain-hut.planora"},
		{"empty", ""},
		{"nothing listening", "http://127.0.0.1:1/sample.planora"},
		{"no content (204)", redirects.address + "/no-content"},
		{"an empty body", redirects.address + "/empty"},
	};
	for (const auto& [name, url] : cases) {
		std::vector<Report> got = Download ("example@Failing", "Failing", url);
		ASSERT_FALSE (got.empty ()) << name;
		// Even an address that is refused outright reports Started before Failed, so a listener
		// sees the same sequence for each failure.
		EXPECT_EQ (got.front ().status, Status::Started) << name;
		EXPECT_EQ (got.back ().status, Status::Failed) << name;
		EXPECT_TRUE (FilesIn (samples).empty ()) << name;
	}
	// The two redirect chains may take six requests each, the first one and five followed
	// redirects. The two scripted paths add 2 and the redirect to a file adds 1, which gives 15.
	EXPECT_LE (redirects.requests, 2 * 6 + 2 + 1) << "redirects are followed only a few times";

	// Within the bound a redirect is followed.
	std::vector<Report> got = Download ("example@Hopping", "Hopping", redirects.address + "/hop/3" + toSample);
	EXPECT_EQ (got.back ().status, Status::Success);
	EXPECT_TRUE (library.FileOf ("Hopping").has_value ());
}

// The record the page offered names the file's size; a file of another size is not that sample.
TEST_F (HostSampleDownload, AFileOfAnotherSizeThanItsRecordFails)
{
	// The served file has 3145728 bytes. A record of 3145729 or 3145727 is wrong by one byte and
	// must fail, so the comparison is exact. A record size of 0 means that the size is not known,
	// and the file is accepted as it comes.
	struct Case {
		const char* title;
		std::uint64_t recordSize;
		Status end;
	} cases[] = {
		{"Shorter", smallSampleSize + 1, Status::Failed},
		{"Longer", smallSampleSize - 1, Status::Failed},
		{"Exact", smallSampleSize, Status::Success},
		{"Unknown", 0, Status::Success},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.title);
		reports.clear ();
		manager.DownloadSampleProjectOfSize (KR::UniString (std::string ("example@") + c.title), c.title,
											 KR::UniString (server->GetAddress () + smallSample), "", c.recordSize);
		ASSERT_TRUE (RunMainLoopUntil ([&] { return !reports.empty () && IsEnd (reports.back ().status); }));
		EXPECT_EQ (reports.back ().status, c.end);
		EXPECT_EQ (library.FileOf (c.title).has_value (), c.end == Status::Success);
		EXPECT_TRUE (PartialFiles ().empty ());
	}
}

TEST_F (HostSampleDownload, ALibraryThatGoesDuringADownloadTellsNobodyAndLeavesNoFile)
{
	UseThrottledServer ();
	auto own = std::make_unique<Host::SampleLibrary> (samples, opener);
	std::vector<Report> heard;
	own->AddListener (KR::Guid::Generate (), [&] (const HS::ISampleProjectManager::StatusUpdate& update) {
		heard.push_back ({update.key.ToUtf8 (), update.status, update.progress});
	});
	own->Download ("example@Villa", "Villa", KR::UniString (server->GetAddress () + largeSample), "");
	// Two reports mean that the download has gone beyond its start, so the library is destroyed
	// while the transfer is still running.
	ASSERT_TRUE (RunMainLoopUntil ([&] { return heard.size () >= 2; }));
	own.reset ();
	std::size_t before = heard.size ();
	// Gives callbacks that are still queued a chance to run. One that outlived the library would
	// add to heard or leave a file behind.
	RunMainLoopFor (std::chrono::milliseconds (300));
	EXPECT_EQ (heard.size (), before);
	EXPECT_TRUE (FilesIn (samples).empty ());
}

// A folder, or a file that cannot be read, where the index should be: reported and put aside; the
// library starts empty and keeps working.
TEST_F (HostSampleDownload, AnIndexThatCannotBeReadIsPutAsideAndTheLibraryStartsEmpty)
{
	std::filesystem::path folder = temporary.path / "Unreadable";
	// A folder with something in it can neither be read as an index nor be removed by a plain
	// delete, so it has to be renamed.
	std::filesystem::create_directories (folder / "samples.json" / "inside");
	std::unique_ptr<Host::SampleLibrary> own;
	// The pointer is declared outside the macro because the assertion wraps its statement in a
	// block of its own.
	ASSERT_NO_THROW (own = std::make_unique<Host::SampleLibrary> (folder, opener));
	std::size_t count = 0;
	own->Enumerate ([&] (const HS::SampleProject&) { ++count; });
	EXPECT_EQ (count, 0u);
	std::vector<std::string> names = FilesIn (folder);
	// The single entry is the renamed folder: starting empty does not write a new index.
	ASSERT_EQ (names.size (), 1u);
	EXPECT_TRUE (names[0].starts_with ("samples.json.broken-")) << names[0];
}

}
