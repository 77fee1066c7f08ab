/*
 * Checks that downloads end in a definite state when a server sends too much, too slowly or in
 * gzip encoding. The fixture opens a SampleLibrary with chosen limits, and a listener turns its
 * status updates into per-key records. Download starts one transfer and runs the main loop until
 * those records show its end, so a test can then compare the status with the files in the samples
 * folder. The last two tests cover the preference behind the size limit and the update service,
 * which is driven through the shared UpdateManager.
 */
#include "Host/HostTestSupport.hpp"
#include "Support/TestHttpServer.hpp"

#include "ContentServer/ContentServer.hpp"
#include "KR/Pref/FixPathSession.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Samples/SampleLibrary.hpp"
#include "Support/FileContents.hpp"
#include "Update/HostUpdateService.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

using HostTesting::FilesIn;
using HostTesting::RecordingProjectDialogs;
using HostTesting::RunMainLoopUntil;
using HostTesting::TemporaryFolder;
using Testing::TestHttpServer;
using Status = HS::ISampleProjectManager::Status;
using namespace std::chrono_literals;

// The remaining states mean that the download is still on its way.
bool IsEnd (Status status)
{
	return status == Status::Success || status == Status::Cancelled || status == Status::Failed;
}

// A sample library with its own limits, recording what it reports per key.
class DownloadLimits : public testing::Test {
protected:
	// Has to be called before Download, FileContent or Cancel, because `library` is empty until
	// then. Each test passes its limits here.
	void Open (const Host::SampleLibrary::Options& options)
	{
		library = std::make_unique<Host::SampleLibrary> (samples, opener, options);
		library->AddListener (KR::Guid::Generate (), [this] (const Host::SampleLibrary::StatusUpdate& update) {
			std::string key = update.key.ToUtf8 ();
			if (update.status == Status::Started)
				++running;
			// A download cancelled while it waited ends without having started. Counting it down
			// would take `running` from 2 to 1 with two still active, and `mostAtOnce` could then
			// miss an excess.
			if (IsEnd (update.status) && started.contains (key))
				--running;
			if (update.status == Status::Started)
				started.insert (key);
			// Taken at every update, so the peak is kept even after the count has fallen again.
			mostAtOnce = std::max (mostAtOnce, running);
			ends[key] = update.status;
			if (IsEnd (update.status))
				ended.push_back (key);
		});
	}

	// Waits for the end recorded under `key`. An end left by an earlier download with the same key
	// could satisfy the wait too early, so each call in these tests uses its own key.
	Status Download (const std::string& key, const std::string& url, std::chrono::milliseconds timeout = 10s)
	{
		library->Download (KR::UniString (key), KR::UniString (key), KR::UniString (url), "");
		EXPECT_TRUE (RunMainLoopUntil ([&] { return ends.contains (key) && IsEnd (ends[key]); }, timeout)) << url;
		return ends[key];
	}

	// An unknown title gives an empty string, the same as an empty file would.
	std::string FileContent (const std::string& title)
	{
		std::optional<std::filesystem::path> file = library->FileOf (KR::UniString (title));
		if (!file)
			return {};
		return Testing::ReadFile (*file);
	}

	// Names that start with a dot, which FilesIn does not hide. An empty result means that only
	// ordinary files remained after the downloads.
	std::vector<std::string> Leftovers () const
	{
		std::vector<std::string> names;
		for (const std::string& name : FilesIn (samples))
			if (name.starts_with ("."))
				names.push_back (name);
		return names;
	}

	TemporaryFolder temporary;
	std::filesystem::path samples = temporary.path / "Samples";
	Host::RecentProjectStore store {temporary.path / "data"};
	RecordingProjectDialogs dialogs;
	Host::ProjectOpener opener {store, dialogs};
	TestHttpServer misbehaving;
	std::unique_ptr<Host::SampleLibrary> library;
	std::map<std::string, Status> ends;
	std::set<std::string> started;
	std::vector<std::string> ended;
	int running = 0;
	int mostAtOnce = 0;
};

TEST_F (DownloadLimits, AGzipEncodedDownloadArrivesDecoded)
{
	Open ({});
	// One byte, a small body and 3 MiB (3145728 bytes). The decoded file has to match the
	// generated bytes at each size.
	for (std::size_t size : {std::size_t (1), std::size_t (1000), std::size_t (3 * 1024 * 1024)}) {
		std::string key = "gzip " + std::to_string (size);
		ASSERT_EQ (Download (key, misbehaving.address + "/gzip/" + std::to_string (size)), Status::Success) << size;
		EXPECT_EQ (FileContent (key), TestHttpServer::FileBytes (size)) << size;
	}
	EXPECT_TRUE (Leftovers ().empty ());
}

TEST_F (DownloadLimits, DownloadsBeyondTheLimitFailAndLeaveNoFile)
{
	Host::SampleLibrary::Options options;
	// 4 MiB is 4194304 bytes. The 100000 bytes of the last download fit below it, which shows that
	// the limit and not the gzip route caused the failure.
	options.maxDownloadBytes = 4UL * 1024 * 1024;
	Open (options);
	for (const char* path : {"/endless", "/gzip-bomb", "/oversized/100000000"}) {
		EXPECT_EQ (Download (path, misbehaving.address + path), Status::Failed) << path;
		EXPECT_TRUE (FilesIn (samples).empty ()) << path;
	}
	// Below the limit the same routes deliver.
	EXPECT_EQ (Download ("small gzip", misbehaving.address + "/gzip/100000"), Status::Success);
}

TEST_F (DownloadLimits, ATrickleFailsWithinTheThroughputWindow)
{
	Host::SampleLibrary::Options options;
	// A short window makes the slow transfer fail quickly. The test allows 3 seconds for it, less
	// than the 5 seconds that Download waits, so a late failure is told apart from none.
	options.minBytesPerSecond = 1000;
	options.throughputWindowMs = 500;
	Open (options);
	auto begin = std::chrono::steady_clock::now ();
	EXPECT_EQ (Download ("drip", misbehaving.address + "/drip", 5s), Status::Failed);
	EXPECT_LT (std::chrono::steady_clock::now () - begin, 3s);
	EXPECT_TRUE (FilesIn (samples).empty ());
	EXPECT_EQ (Download ("stall", misbehaving.address + "/stall", 5s), Status::Failed);
	EXPECT_TRUE (FilesIn (samples).empty ());
}

TEST_F (DownloadLimits, OnlyAFewRunAtOnceAndTheOthersStartInTurn)
{
	Host::ContentServer content (HOMESCREEN_HOST_CONTENT_DIR, Host::ContentServer::Options {4UL * 1024 * 1024});
	Host::SampleLibrary::Options options;
	options.maxConcurrentDownloads = 2;
	Open (options);
	const std::string url = content.GetAddress () + "/uploads/samples/mountain-hut.planora";
	for (int i = 0; i < 6; ++i)
		library->Download (KR::UniString ("sample " + std::to_string (i)),
						   KR::UniString ("Sample " + std::to_string (i)), KR::UniString (url), "");
	// Two downloads may run and six were asked for, so the last one is still waiting. Its end is
	// checked without running the main loop, which means Cancel has to report it before returning.
	library->Cancel ("sample 5");
	EXPECT_EQ (ends["sample 5"], Status::Cancelled) << "a waiting download ends at once";
	ASSERT_TRUE (RunMainLoopUntil ([&] { return ended.size () == 6; }, 30s));
	// Equality checks both sides: 3 would break the limit, and 1 would mean that the downloads ran
	// one after another. The six ends are five successes and the cancelled one.
	EXPECT_EQ (mostAtOnce, 2);
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ (ends["sample " + std::to_string (i)], Status::Success) << i;
	EXPECT_FALSE (started.contains ("sample 5")) << "a download cancelled while waiting never starts";
	EXPECT_EQ (started.size (), 5u);
}

TEST (SampleDownloadSetting, TheLargestDownloadIsAPreferenceWithADefault)
{
	TemporaryFolder folder;
	EXPECT_EQ (Host::SampleLibrary::OptionsFromPreferences ().maxDownloadBytes, 2ull * 1024 * 1024 * 1024);
	{
		// The inner block closes the session before the options are read again, so the changed
		// value is in place by then.
		KRPref::FixPathSession session ("SampleProjects", true);
		long stored = 0;
		// The fallback of -1 differs from the default, so reading 2048 proves that the earlier
		// call to OptionsFromPreferences stored it. 2048 megabytes are the 2 GiB expected above.
		EXPECT_EQ (session.GetLongValue ("MaxDownloadMegabytes", stored, -1, KRPref::WriteBackMode::NoWriteBack),
				   KRPref::NoError);
		EXPECT_EQ (stored, 2048) << "the default is written so that it can be found and changed";
		session.SetLongValue ("MaxDownloadMegabytes", 5);
	}
	EXPECT_EQ (Host::SampleLibrary::OptionsFromPreferences ().maxDownloadBytes, 5ull * 1024 * 1024);
}

TEST (UpdatePackageLimit, APackageLargerThanTheFeedSaysFailsAtOnce)
{
	TemporaryFolder folder;
	TestHttpServer misbehaving;
	// The manager is one object for the whole process, so the backend set here would outlast the
	// test unless it is taken out again.
	PQUpdate::UpdateManager& manager = PQUpdate::UpdateManager::GetInstance ();
	Host::HostUpdateService::Options options;
	options.feedUrl = misbehaving.address + "/update-feed";
	options.folder = folder.path / "updates";
	manager.SetBackend (std::make_unique<Host::HostUpdateService> (options));
	manager.CheckForUpdate (true);
	using State = PQUpdate::UpdateManager::LatestPQUpdateState;
	EXPECT_TRUE (RunMainLoopUntil ([&] { return manager.GetPQUpdateState () == State::DownloadFailed; }, 5s));
	EXPECT_TRUE (FilesIn (folder.path / "updates" / "packages").empty ());
	// Removes the backend while the server and the folder it was set up with still exist, and
	// leaves none behind for later tests.
	manager.SetBackend (nullptr);
}

}
