#pragma once

#include "KR/GLibHandles.hpp"
#include "PQUpdate/IUpdateBackend.hpp"
#include "Samples/SampleDownload.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

typedef struct _GCancellable GCancellable;

namespace Host {

// The sample host's update service: reads the update feed of the local content server, keeps
// the last good answer for when the feed cannot be reached, downloads the offered package with
// libsoup on the main loop (progress to the update manager) and "installs" it by checking its
// SHA-256 and filing it as the installed version. Everything reports on the GLib main loop.
//
// The host installs it once at start-up, before it creates the About entry:
//     PQUpdate::UpdateManager::GetInstance ().SetBackend (
//         std::make_unique<Host::HostUpdateService> (Host::HostUpdateService::Options {
//             contentServer.GetAddress () + "/updates", folders.data / "updates"}));
// and removes it (SetBackend (nullptr)) before the main loop ends.
class HostUpdateService final : public PQUpdate::IUpdateBackend, private SampleDownload::IListener {
public:
	struct Options {
		std::string feedUrl;		  // "http://127.0.0.1:<port>/updates"
		std::filesystem::path folder; // the last answer, the packages, the installed version
		// A kept answer younger than this serves an unforced check without asking the feed.
		int cacheSeconds = 24 * 60 * 60;
		bool needInstallConfirmation = false;
		// Told the version after a successful installation: the package is prepared and waits for
		// the application's restart.
		std::function<void (const std::string& version)> onInstalled;
		// Told after an aborted installation.
		std::function<void ()> onResetView;
	};

	explicit HostUpdateService (Options options);
	~HostUpdateService () override;
	HostUpdateService (const HostUpdateService&) = delete;
	HostUpdateService& operator= (const HostUpdateService&) = delete;

	void StartCheck (bool forced) override;
	bool IsPackageDownloaded (const PQUpdate::UpdateCheckResult& result) const override;
	KR::Int32 StartDownload (const PQUpdate::UpdateCheckResult& result, KR::ErrorStatus& error) override;
	void StopDownload () override;
	KR::Int32 Install (const PQUpdate::UpdateCheckResult& result, bool restartHostApp, bool quiet,
					   KR::ErrorStatus& error) override;
	bool NeedInstallConfirmation () const override { return options.needInstallConfirmation; }
	void ResetHostAppView () const override;
	KR::UniString GetUpdateUrl () const override;

	// What the user is told after an installation: what happened, and that a restart is needed.
	static std::string InstalledNotice (const std::string& version);

	// "27.1.0" from the product, or the version installed through this service since.
	std::string GetInstalledVersion () const;
	std::filesystem::path PackageFile (const PQUpdate::UpdateCheckResult& result) const;

private:
	void OnStarted (SampleDownload& download) override;
	void OnProgress (SampleDownload& download, int percent) override;
	void OnFinished (SampleDownload& download, SampleDownload::Outcome outcome, const std::filesystem::path& file,
					 const std::string& reason) override;

	void FeedAnswered (const std::string& body, const std::string& failure);
	void ReportKeptAnswer (bool checkFailed, const std::string& failure);

	Options options;
	KR::GObjectHandle<SoupSession> session;
	KR::GObjectHandle<GCancellable> cancellable;
	std::shared_ptr<SampleDownload> download;
	std::string downloadVersion;
	std::string downloadSha256;
	std::string updateUrl;
	unsigned int pendingReport = 0;
	bool keptAnswerFailed = false;
	std::string keptAnswerFailure;
};

}
