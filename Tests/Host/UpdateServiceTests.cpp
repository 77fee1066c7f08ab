/*
 * Runs the host's update service as the backend of the UpdateManager singleton, against feeds
 * served on the local machine. A test installs a service for a feed address, starts a check
 * through the manager and runs the main loop until the expected state is reached; a forced check
 * that finds an update goes on to download it without another call. Results are read from the
 * manager's state and error, the progress counter and the files in the updates folder. Since the
 * manager outlives each test, the backend has to be removed at the end of every one.
 */
#include "HostTestSupport.hpp"

#include "ContentServer/ContentServer.hpp"
#include "PQUpdate/ErrorCodes.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "PQUpdate/UpdateManagerObserver.hpp"
#include "PQUpdateUI/UpdateDialogs.hpp"
#include "Support/TestHttpServer.hpp"
#include "Update/HostUpdateService.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <utility>

namespace {

using namespace HostTesting;
using PQUpdate::UpdateManager;
using State = UpdateManager::LatestPQUpdateState;

// Counts progress notifications, so that a test can tell when package bytes have begun to arrive.
class ProgressCounter final : public PQUpdate::UpdateManagerObserver {
public:
	void OnDownloadProgress () override { ++progress; }
	int progress = 0;
};

// The update service against the demo feed of a local content server.
class HostUpdateService : public testing::Test {
protected:
	void SetUp () override { manager.Attach (counter); }
	// The installed service holds a callback that captures this fixture and works in its folder,
	// while the manager lives on. Dropping the service here comes before the members it uses are
	// destroyed.
	void TearDown () override { manager.SetBackend (nullptr); }

	void StartServer (std::uint64_t bytesPerSecond = 0)
	{
		server = std::make_unique<Host::ContentServer> (HOMESCREEN_HOST_CONTENT_DIR,
														Host::ContentServer::Options {bytesPerSecond});
		ASSERT_TRUE (server->IsRunning ());
	}

	Host::HostUpdateService& Install (const std::string& feedUrl)
	{
		Host::HostUpdateService::Options options;
		options.feedUrl = feedUrl;
		options.folder = folder.path / "updates";
		options.onInstalled = [this] (const std::string&) { ++installedCalls; };
		auto owned = std::make_unique<Host::HostUpdateService> (options);
		// Taken before ownership moves to the manager. The reference stays valid only until the
		// next SetBackend or Install call replaces the service.
		Host::HostUpdateService& service = *owned;
		manager.SetBackend (std::move (owned));
		return service;
	}

	bool WaitFor (State state)
	{
		// Compares the state each time the loop checks the condition, so a state that passes
		// quickly can be missed. Tests that wait for Downloading slow the server down for this
		// reason.
		return RunMainLoopUntil ([&] { return manager.GetPQUpdateState () == state; });
	}

	std::vector<std::string> Packages () const { return FilesIn (folder.path / "updates" / "packages"); }

	TemporaryFolder folder;
	std::unique_ptr<Host::ContentServer> server;
	UpdateManager& manager = UpdateManager::GetInstance ();
	ProgressCounter counter;
	int installedCalls = 0;
};

TEST_F (HostUpdateService, TheFeedRouteAnnouncesThePackageAndItsChecksum)
{
	StartServer ();
	HttpAnswer feed = Fetch (server->GetAddress () + "/updates");
	ASSERT_EQ (feed.status, 200u);
	auto json = nlohmann::json::parse (feed.body);
	EXPECT_EQ (json["latest"]["packageUrl"], server->GetAddress () + "/updates/planora-27.2.0.pkg");
	EXPECT_EQ (json["updateUrl"], server->GetAddress () + "/updates/release-notes.html");

	HttpAnswer package = Fetch (json["latest"]["packageUrl"]);
	ASSERT_EQ (package.body.size (), json["latest"]["size"].get<std::size_t> ());
	// GLib returns a newly allocated string of lower-case hex digits, which the handle takes over.
	KR::GCharHandle digest (g_compute_checksum_for_data (
		G_CHECKSUM_SHA256, reinterpret_cast<const guchar*> (package.body.data ()), package.body.size ()));
	EXPECT_EQ (json["latest"]["sha256"], digest.Get ());

	EXPECT_EQ (Fetch (server->GetAddress () + "/updates/release-notes.html").headers["content-type"],
			   "text/html; charset=utf-8");
	EXPECT_EQ (Fetch (server->GetAddress () + "/updates/feed.json").status, 404u);
	// The encoded dots decode to "..", which would lead out of the updates folder. Any answer but
	// success is accepted.
	EXPECT_NE (Fetch (server->GetAddress () + "/updates/%2E%2E/news.json").status, 200u);
}

TEST_F (HostUpdateService, ChecksDownloadsWithProgressAndInstalls)
{
	// Slow enough for the Downloading state and several progress notifications to be seen, yet
	// fast enough for the download to finish within the wait.
	StartServer (8UL * 1024 * 1024);
	Host::HostUpdateService& service = Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (WaitFor (State::Downloading));
	EXPECT_EQ (manager.GetLatestUpdateCheckResult ()->VersionText, "27.2.0");
	EXPECT_TRUE (manager.LibUpdateExists ());
	ASSERT_TRUE (WaitFor (State::ReadyToInstall));
	EXPECT_GT (counter.progress, 2);
	EXPECT_DOUBLE_EQ (manager.GetDownloadProgress (), 100.0);
	EXPECT_EQ (Packages (), std::vector<std::string> {"27.2.0.pkg"});

	EXPECT_EQ (PQUpdateUI::StartUpdateInstallation (true, false), 0);
	EXPECT_EQ (installedCalls, 1);
	EXPECT_EQ (service.GetInstalledVersion (), "27.2.0");
	// The feed still announces 27.2.0, but this is now the installed version, so the same answer
	// leads to UpToDate.
	manager.CheckForUpdate (true);
	EXPECT_TRUE (WaitFor (State::UpToDate));
}

TEST_F (HostUpdateService, AStoppedDownloadLeavesNoFileAndResumesFromTheStart)
{
	StartServer (512UL * 1024);
	Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (RunMainLoopUntil ([&] { return counter.progress > 0; }));
	manager.StopDownload ();
	// The state changes within the call itself, before the main loop runs again.
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadPaused);
	// Lets the stopped transfer wind down. Its late callbacks must remove the partial file without
	// turning the pause into a failure.
	RunMainLoopFor (std::chrono::milliseconds (200));
	EXPECT_TRUE (Packages ().empty ());
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadPaused);

	EXPECT_EQ (manager.StartLatestUpdateDownload (), 0);
	EXPECT_EQ (manager.GetPQUpdateState (), State::Downloading);
}

TEST_F (HostUpdateService, AServerThatGoesAwayFailsTheDownloadWithItsReason)
{
	StartServer (512UL * 1024);
	Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (RunMainLoopUntil ([&] { return counter.progress > 0; }));
	// Destroying the server in the middle of the transfer breaks the connection, which has to end
	// as a failed download and not as a shorter package.
	server.reset ();
	ASSERT_TRUE (WaitFor (State::DownloadFailed));
	EXPECT_EQ (manager.GetErrorStatus ().GetErrorCode (), PQUpdate::DownloadFailedError);
	EXPECT_FALSE (manager.GetErrorStatus ().GetErrorMessage ().IsEmpty ());
	EXPECT_TRUE (Packages ().empty ());
}

TEST_F (HostUpdateService, AnUnreachableFeedFallsBackToTheKeptAnswer)
{
	StartServer ();
	// The address is copied so that it can still be used once the server behind it is gone.
	std::string address = server->GetAddress ();
	server.reset ();

	Install (address + "/updates");
	manager.CheckForUpdate (true);
	// The state is NotChecked both before and after a failed check, so waiting for it would return
	// at once. The end of the check is what can be waited for.
	ASSERT_TRUE (RunMainLoopUntil ([&] { return !manager.IsCheckRunning (); }));
	EXPECT_EQ (manager.GetPQUpdateState (), State::NotChecked);
	EXPECT_EQ (manager.GetErrorStatus ().GetErrorCode (), PQUpdate::DownloadFailedError);

	// A good answer is kept; with the update installed it offers nothing.
	std::filesystem::create_directories (folder.path / "updates");
	// The temporary stream is closed at the end of the statement, so the version is on disk before
	// the service is created.
	std::ofstream (folder.path / "updates" / "installed-version") << "27.2.0";
	StartServer ();
	Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (WaitFor (State::UpToDate));

	Install (address + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (WaitFor (State::CachedResult));
	// Both checks end in CachedResult, and Flag tells them apart: true when the feed was asked and
	// could not be reached, false when the kept answer was taken without asking.
	EXPECT_TRUE (manager.GetLatestUpdateCheckResult ()->Flag);
	// An unforced check takes the kept answer without asking the feed.
	Install (address + "/updates");
	manager.CheckForUpdate (false);
	ASSERT_TRUE (WaitFor (State::CachedResult));
	EXPECT_FALSE (manager.GetLatestUpdateCheckResult ()->Flag);
}

TEST_F (HostUpdateService, ADamagedPackageIsNeverInstalled)
{
	StartServer ();
	Host::HostUpdateService& service = Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (WaitFor (State::ReadyToInstall));
	std::filesystem::path package = service.PackageFile (*manager.GetLatestUpdateCheckResult ());
	{
		// Opening for reading and writing changes one byte in place instead of emptying the file.
		// The block closes the stream, so the change is on disk before the installation reads the
		// package.
		std::fstream stream (package, std::ios::in | std::ios::out | std::ios::binary);
		stream.seekp (1000);
		stream.put ('X');
	}
	EXPECT_EQ (PQUpdateUI::StartUpdateInstallation (true, false), PQUpdate::InstallationAbortedError);
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadFailed);
	EXPECT_EQ (installedCalls, 0);
	// The damaged package is deleted as well, so it cannot be taken for a finished download later.
	EXPECT_FALSE (std::filesystem::exists (package));
	EXPECT_NE (service.GetInstalledVersion (), "27.2.0");
}

}

namespace {

// One field of the wrong type (or a checksum that is no SHA-256) must not stop update checks: the
// check fails, the feed is not kept, and the next check runs.
TEST_F (HostUpdateService, AFeedWithAWrongFieldFailsTheCheckAndIsNotKept)
{
	StartServer ();
	std::string good = Fetch (server->GetAddress () + "/updates").body;
	// Each text is valid JSON, so parsing succeeds and it is the check of the fields, or of the
	// outermost type, that has to refuse it.
	const char* const feeds[] = {
		R"({"updateUrl":5})",
		R"({"latest":{"version":27}})",
		R"({"libraryUpdate":"yes"})",
		R"({"latest":"27.2.0"})",
		R"({"latest":{"version":"27.2.0","size":-1}})",
		R"({"latest":{"version":"27.2.0","sha256":"abc"}})",
		R"([1,2])",
	};
	for (const char* body : feeds) {
		SCOPED_TRACE (body);
		// The service of the previous round goes before its folder is deleted. Each round then
		// starts without a kept answer, which the check for last-check.json depends on.
		manager.SetBackend (nullptr);
		std::filesystem::remove_all (folder.path / "updates");
		Testing::TestHttpServer feed;
		feed.Script ("/updates", {.body = body});
		Install (feed.address + "/updates");
		manager.CheckForUpdate (true);
		ASSERT_TRUE (RunMainLoopUntil ([&] { return !manager.IsCheckRunning (); }));
		EXPECT_EQ (manager.GetPQUpdateState (), State::NotChecked);
		EXPECT_EQ (manager.GetErrorStatus ().GetErrorCode (), PQUpdate::DownloadFailedError);
		EXPECT_FALSE (std::filesystem::exists (folder.path / "updates" / "last-check.json"));

		// "Check again" runs.
		feed.Script ("/updates", {.body = good});
		// The good feed came from the content server and its package address points there, so that
		// server has to stay up although the feed is now served by another one.
		manager.CheckForUpdate (true);
		EXPECT_TRUE (WaitFor (State::ReadyToInstall));
	}
}

// A kept answer that is damaged, or cannot be read, counts as none: selecting About (an unforced
// check) never throws, and the damaged file is put aside.
TEST_F (HostUpdateService, ADamagedKeptAnswerCountsAsNone)
{
	StartServer ();
	std::string address = server->GetAddress ();
	server.reset ();
	const char* const answers[] = {
		"5", "[]", R"({"time":"x"})", R"({"time":1,"feed":{"updateUrl":5}})", R"({"feed":{}})", ""};
	std::filesystem::path kept = folder.path / "updates" / "last-check.json";
	for (const char* answer : answers) {
		SCOPED_TRACE (answer);
		std::filesystem::create_directories (folder.path / "updates");
		// The last entry stands for a kept answer that cannot be read: a folder with content is
		// put where the file should be.
		if (*answer != '\0')
			std::ofstream (kept) << answer;
		else
			std::filesystem::create_directories (kept / "a folder in its place");
		Install (address + "/updates");
		EXPECT_NO_THROW (manager.CheckForUpdate (false));
		ASSERT_TRUE (RunMainLoopUntil ([&] { return !manager.IsCheckRunning (); }));
		EXPECT_EQ (manager.GetPQUpdateState (), State::NotChecked);
		// The path also has to be free for the next round, which may create a file or a folder
		// there.
		EXPECT_FALSE (std::filesystem::exists (kept));
	}
}

// Hex digits name the same digest in either case.
TEST_F (HostUpdateService, AnUpperCaseChecksumMatches)
{
	StartServer ();
	nlohmann::json announced = nlohmann::json::parse (Fetch (server->GetAddress () + "/updates").body);
	std::string sha256 = announced["latest"]["sha256"];
	// Only the letters a to f change. The GLib function ignores the locale, unlike toupper.
	std::transform (sha256.begin (), sha256.end (), sha256.begin (), [] (char c) { return g_ascii_toupper (c); });
	announced["latest"]["sha256"] = sha256;
	Testing::TestHttpServer feed;
	feed.Script ("/updates", {.body = announced.dump ()});
	Install (feed.address + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (WaitFor (State::ReadyToInstall));
	EXPECT_EQ (PQUpdateUI::StartUpdateInstallation (true, false), 0);
	EXPECT_EQ (installedCalls, 1);
}

// A download dropped when the host goes leaves no partial file behind, even though the main loop
// does not run again; partial files of earlier sessions go at start-up.
TEST_F (HostUpdateService, PartialPackagesDoNotPileUp)
{
	StartServer (512UL * 1024);
	Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (RunMainLoopUntil ([&] { return counter.progress > 0; }));
	// The main loop is not run after this, so the partial file must already be gone when the call
	// returns.
	manager.SetBackend (nullptr);
	EXPECT_TRUE (Packages ().empty ()) << testing::PrintToString (Packages ());

	// The packages folder exists from the download above; a stream would not create it.
	std::ofstream (folder.path / "updates" / "packages" / ".download-Ab12Cd") << "left by a crash";
	// No check is started here: creating the service is enough to clear the leftover.
	Install (server->GetAddress () + "/updates");
	EXPECT_TRUE (Packages ().empty ()) << testing::PrintToString (Packages ());
}

TEST (HostUpdateNotice, SaysThePackageIsPreparedAndARestartIsNeeded)
{
	std::string notice = Host::HostUpdateService::InstalledNotice ("27.2.0");
	EXPECT_NE (notice.find ("27.2.0"), std::string::npos);
	EXPECT_NE (notice.find ("prepared"), std::string::npos);
	EXPECT_NE (notice.find ("Restart"), std::string::npos);
	EXPECT_EQ (notice.find ("About page"), std::string::npos);
}

}
