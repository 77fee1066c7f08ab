#pragma once

#include "KR/ErrorStatus.hpp"
#include "KR/Types.hpp"
#include "KR/UniString.hpp"
#include "PQUpdate/CurlRunner.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace PQUpdate {

class IUpdateBackend;
class UpdateCheckResult;
class UpdateManagerObserver;

namespace Testing {
void SetState (KR::Int32 state, std::unique_ptr<UpdateCheckResult> result);
}

// The process-wide update service: keeps what the last check found, runs one package transfer
// at a time and tells its observers of every change. The work itself is done by the backend the
// host installs; without one, nothing can be checked and the state stays NotChecked.
class UpdateManager final {
public:
	enum class LatestPQUpdateState : KR::Int32 {
		UpToDate = 0,
		CachedResult = 1,
		NotChecked = 2,
		ReadyToInstall = 3,
		Downloading = 4,
		DownloadPaused = 5,
		ManualDownload = 6,
		DownloadInProgressElsewhere = 7,
		DownloadFailed = 8
	};

	static UpdateManager& GetInstance ();

	UpdateManager (const UpdateManager&) = delete;
	UpdateManager& operator= (const UpdateManager&) = delete;

	void Attach (UpdateManagerObserver& observer);
	void Detach (UpdateManagerObserver& observer);

	// Does nothing while a check or a transfer runs.
	void CheckForUpdate (bool forced);
	bool IsCheckForUpdateAvailable ();
	bool IsCheckRunning () const { return checkRunning; }

	LatestPQUpdateState GetPQUpdateState ();
	bool PQUpdateExists () const;
	bool LibUpdateExists () const;
	const std::unique_ptr<UpdateCheckResult>& GetLatestUpdateCheckResult () const;
	KR::UniString GetUpdateUrl ();

	CurlRunner::Status GetDownloadStatus () const { return downloadStatus; }
	double GetDownloadProgress () { return downloadProgress; }
	// Starts or resumes the download of the offered package; a package the user downloads
	// himself is opened in the browser. 0 or an error code.
	KR::Int32 StartLatestUpdateDownload ();
	void StopDownload ();
	KR::ErrorStatus GetErrorStatus () { return errorStatus; }

	bool NeedInstallConfirmation () const;
	void ResetHostAppView () const;
	// Installs the downloaded package (the installation dialogs call this). 0 or an error code.
	KR::Int32 InstallLatestUpdate (bool restartHostApp, bool quiet);

	// The host's side. Installing a backend starts over from NotChecked; returns the previous one.
	std::unique_ptr<IUpdateBackend> SetBackend (std::unique_ptr<IUpdateBackend> backend);
	void ReportCheckFinished (std::unique_ptr<UpdateCheckResult> result);
	void ReportCheckFailed (const KR::ErrorStatus& error);
	void ReportDownloadProgress (double percent);
	void ReportDownloadFinished ();
	void ReportDownloadFailed (const KR::ErrorStatus& error);

private:
	friend void Testing::SetState (KR::Int32 state, std::unique_ptr<UpdateCheckResult> result);

	UpdateManager () = default;
	~UpdateManager ();

	void StartAutomaticDownload ();
	void ChangeState (LatestPQUpdateState newState);
	void NotifyStateChanged ();
	void NotifyDownloadProgress ();
	template <class Call> void Notify (Call call);

	std::unique_ptr<IUpdateBackend> backend;
	std::vector<UpdateManagerObserver*> observers;
	LatestPQUpdateState state = LatestPQUpdateState::NotChecked;
	std::unique_ptr<UpdateCheckResult> latestResult;
	CurlRunner::Status downloadStatus = CurlRunner::Status::Idle;
	double downloadProgress = 0.0;
	KR::ErrorStatus errorStatus;
	bool checkRunning = false;
	// The version whose download the user paused; a new check does not resume it.
	std::optional<KR::UniString> pausedVersion;
};

}
