/*
 * Stands in for the real update backend: calls that start or stop something leave their arguments
 * in a vector or raise a counter, and the answers come from public fields that a test sets
 * beforehand. Nothing is downloaded or installed here, and no outcome follows by itself, so the
 * test has to move the manager on through its Report methods. Offer and NoOffer build the check
 * results handed in that way.
 */
#pragma once

#include "PQUpdate/ErrorCodes.hpp"
#include "PQUpdate/IUpdateBackend.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace PQUpdateTesting {

// A backend that records what the manager asked and answers from its fields; the test reports
// the outcomes through the manager.
class RecordingUpdateBackend final : public PQUpdate::IUpdateBackend {
public:
	void StartCheck (bool forced) override { checks.push_back (forced); }
	bool IsPackageDownloaded (const PQUpdate::UpdateCheckResult&) const override { return packageDownloaded; }
	KR::Int32 StartDownload (const PQUpdate::UpdateCheckResult& result, KR::ErrorStatus& error) override
	{
		// Noted before the answer is given, so an attempt that fails at the start counts as well.
		downloads.push_back (result.VersionText.ToUtf8 ());
		error = startDownloadError;
		return startDownloadResult;
	}
	void StopDownload () override { ++stops; }
	KR::Int32 Install (const PQUpdate::UpdateCheckResult&, bool restartHostApp, bool quiet,
					   KR::ErrorStatus& error) override
	{
		installs.emplace_back (restartHostApp, quiet);
		error = installError;
		return installResult;
	}
	bool NeedInstallConfirmation () const override { return needInstallConfirmation; }
	void ResetHostAppView () const override { ++resetViews; }
	KR::UniString GetUpdateUrl () const override { return updateUrl; }

	bool packageDownloaded = false;
	// Zero lets the download start, another value is the error code of a failed start.
	// startDownloadError is handed out either way and stays a default status unless the test sets
	// it.
	KR::Int32 startDownloadResult = 0;
	KR::ErrorStatus startDownloadError;
	KR::Int32 installResult = 0;
	KR::ErrorStatus installError;
	bool needInstallConfirmation = false;
	KR::UniString updateUrl = "https://updates.example.com/planora";

	std::vector<bool> checks;
	std::vector<std::string> downloads;
	int stops = 0;
	std::vector<std::pair<bool, bool>> installs;
	// Mutable because ResetHostAppView is const and still has to count.
	mutable int resetViews = 0;
};

// An offered update as a feed would describe it.
inline std::unique_ptr<PQUpdate::UpdateCheckResult> Offer (const char* version,
														   PQUpdate::PackageType type = PQUpdate::PackageType::Update)
{
	auto result = std::make_unique<PQUpdate::UpdateCheckResult> ();
	result->UpdateAvailable = true;
	result->VersionText = version;
	result->Type = type;
	result->PackageUrl = "https://updates.example.com/package";
	return result;
}

// A result left at its defaults means that no update is available; the manager answers it with
// UpToDate.
inline std::unique_ptr<PQUpdate::UpdateCheckResult> NoOffer ()
{
	return std::make_unique<PQUpdate::UpdateCheckResult> ();
}

}
