#include "HostTestSupport.hpp"

#include "ContentServer/ContentServer.hpp"
#include "PQUpdate/ErrorCodes.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "PQUpdate/UpdateManagerObserver.hpp"
#include "PQUpdateUI/UpdateDialogs.hpp"
#include "Update/HostUpdateService.hpp"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace HostTesting;
using PQUpdate::UpdateManager;
using State = UpdateManager::LatestPQUpdateState;

class ProgressCounter final : public PQUpdate::UpdateManagerObserver {
public:
	void OnDownloadProgress () override { ++progress; }
	int progress = 0;
};

// The update service against the demo feed of a local content server.
class HostUpdateServiceTest : public testing::Test {
protected:
	void SetUp () override { manager.Attach (counter); }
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
		options.onInstalled = [this] { ++installedCalls; };
		auto owned = std::make_unique<Host::HostUpdateService> (options);
		Host::HostUpdateService& service = *owned;
		manager.SetBackend (std::move (owned));
		return service;
	}

	bool WaitFor (State state)
	{
		return RunMainLoopUntil ([&] { return manager.GetPQUpdateState () == state; });
	}

	std::vector<std::string> Packages () const { return FilesIn (folder.path / "updates" / "packages"); }

	TemporaryFolder folder;
	std::unique_ptr<Host::ContentServer> server;
	UpdateManager& manager = UpdateManager::GetInstance ();
	ProgressCounter counter;
	int installedCalls = 0;
};

TEST_F (HostUpdateServiceTest, TheFeedRouteAnnouncesThePackageAndItsChecksum)
{
	StartServer ();
	HttpAnswer feed = Fetch (server->GetAddress () + "/updates");
	ASSERT_EQ (feed.status, 200u);
	auto json = nlohmann::json::parse (feed.body);
	EXPECT_EQ (json["latest"]["packageUrl"], server->GetAddress () + "/updates/planora-27.2.0.pkg");
	EXPECT_EQ (json["updateUrl"], server->GetAddress () + "/updates/release-notes.html");

	HttpAnswer package = Fetch (json["latest"]["packageUrl"]);
	ASSERT_EQ (package.body.size (), json["latest"]["size"].get<std::size_t> ());
	gchar* digest = g_compute_checksum_for_data (G_CHECKSUM_SHA256, reinterpret_cast<const guchar*> (package.body.data ()),
												 package.body.size ());
	EXPECT_EQ (json["latest"]["sha256"], digest);
	g_free (digest);

	EXPECT_EQ (Fetch (server->GetAddress () + "/updates/release-notes.html").headers["content-type"],
			   "text/html; charset=utf-8");
	EXPECT_EQ (Fetch (server->GetAddress () + "/updates/feed.json").status, 404u);
	EXPECT_NE (Fetch (server->GetAddress () + "/updates/%2E%2E/news.json").status, 200u);
}

TEST_F (HostUpdateServiceTest, ChecksDownloadsWithProgressAndInstalls)
{
	StartServer (8 * 1024 * 1024);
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
	manager.CheckForUpdate (true);
	EXPECT_TRUE (WaitFor (State::UpToDate));
}

TEST_F (HostUpdateServiceTest, AStoppedDownloadLeavesNoFileAndResumesFromTheStart)
{
	StartServer (512 * 1024);
	Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (RunMainLoopUntil ([&] { return counter.progress > 0; }));
	manager.StopDownload ();
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadPaused);
	RunMainLoopFor (std::chrono::milliseconds (200));
	EXPECT_TRUE (Packages ().empty ());
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadPaused);

	EXPECT_EQ (manager.StartLatestUpdateDownload (), 0);
	EXPECT_EQ (manager.GetPQUpdateState (), State::Downloading);
}

TEST_F (HostUpdateServiceTest, AServerThatGoesAwayFailsTheDownloadWithItsReason)
{
	StartServer (512 * 1024);
	Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (RunMainLoopUntil ([&] { return counter.progress > 0; }));
	server.reset ();
	ASSERT_TRUE (WaitFor (State::DownloadFailed));
	EXPECT_EQ (manager.GetErrorStatus ().GetErrorCode (), PQUpdate::DownloadFailedError);
	EXPECT_FALSE (manager.GetErrorStatus ().GetErrorMessage ().IsEmpty ());
	EXPECT_TRUE (Packages ().empty ());
}

TEST_F (HostUpdateServiceTest, AnUnreachableFeedFallsBackToTheKeptAnswer)
{
	StartServer ();
	std::string address = server->GetAddress ();
	server.reset ();

	Install (address + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (RunMainLoopUntil ([&] { return !manager.IsCheckRunning (); }));
	EXPECT_EQ (manager.GetPQUpdateState (), State::NotChecked);
	EXPECT_EQ (manager.GetErrorStatus ().GetErrorCode (), PQUpdate::DownloadFailedError);

	// A good answer is kept; with the update installed it offers nothing.
	std::filesystem::create_directories (folder.path / "updates");
	std::ofstream (folder.path / "updates" / "installed-version") << "27.2.0";
	StartServer ();
	Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (WaitFor (State::UpToDate));

	Install (address + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (WaitFor (State::CachedResult));
	EXPECT_TRUE (manager.GetLatestUpdateCheckResult ()->Flag);
	// An unforced check takes the kept answer without asking the feed.
	Install (address + "/updates");
	manager.CheckForUpdate (false);
	ASSERT_TRUE (WaitFor (State::CachedResult));
	EXPECT_FALSE (manager.GetLatestUpdateCheckResult ()->Flag);
}

TEST_F (HostUpdateServiceTest, ADamagedPackageIsNeverInstalled)
{
	StartServer ();
	Host::HostUpdateService& service = Install (server->GetAddress () + "/updates");
	manager.CheckForUpdate (true);
	ASSERT_TRUE (WaitFor (State::ReadyToInstall));
	std::filesystem::path package = service.PackageFile (*manager.GetLatestUpdateCheckResult ());
	{
		std::fstream stream (package, std::ios::in | std::ios::out | std::ios::binary);
		stream.seekp (1000);
		stream.put ('X');
	}
	EXPECT_EQ (PQUpdateUI::StartUpdateInstallation (true, false), PQUpdate::InstallationAbortedError);
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadFailed);
	EXPECT_EQ (installedCalls, 0);
	EXPECT_FALSE (std::filesystem::exists (package));
	EXPECT_NE (service.GetInstalledVersion (), "27.2.0");
}

}
