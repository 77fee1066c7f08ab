/*
 * Drives an update from check to installation as a state machine whose work is done by the
 * installed backend. CheckForUpdate starts a check, ReportCheckFinished stores the result and
 * picks the next state, and an offered package may start downloading at once without a further
 * request. The download reports then lead to ReadyToInstall or DownloadFailed, and
 * InstallLatestUpdate works from ReadyToInstall alone. downloadStatus follows the transfer
 * separately from the state, and reports that arrive when no transfer runs are dropped by testing
 * it. State changes go through ChangeState, which tells the observers.
 */
#include "PQUpdate/UpdateManager.hpp"

#include "KRUtils/Browser.hpp"
#include "PQUpdate/CachedUpdateCheckResult.hpp"
#include "PQUpdate/ErrorCodes.hpp"
#include "PQUpdate/IUpdateBackend.hpp"
#include "PQUpdate/UpdateManagerObserver.hpp"

#include <algorithm>
#include <utility>

namespace PQUpdate {

UpdateManager& UpdateManager::GetInstance ()
{
	static UpdateManager instance;
	return instance;
}

UpdateManager::~UpdateManager ()
{
	for (UpdateManagerObserver* observer : std::vector<UpdateManagerObserver*> (observers)) {
		// Cleared before the callback, so that an observer destroyed during SourceDestroyed does
		// not call Detach on a manager that is itself being destroyed.
		observer->source = nullptr;
		observer->SourceDestroyed ();
	}
	observers.clear ();
}

void UpdateManager::Attach (UpdateManagerObserver& observer)
{
	// Attaching twice leaves a single entry, so the observer is still told once per change. An
	// observer of another manager is moved over, since it can hold only one source.
	if (observer.source == this)
		return;
	if (observer.source != nullptr)
		observer.source->Detach (observer);
	observers.push_back (&observer);
	observer.source = this;
}

void UpdateManager::Detach (UpdateManagerObserver& observer)
{
	std::erase (observers, &observer);
	if (observer.source == this)
		observer.source = nullptr;
}

void UpdateManager::CheckForUpdate (bool forced)
{
	if (backend == nullptr || checkRunning || downloadStatus == CurlRunner::Status::Running)
		return;
	// Set before the backend is called, because ReportCheckFinished ignores a result that arrives
	// while this flag is false.
	checkRunning = true;
	backend->StartCheck (forced);
}

bool UpdateManager::IsCheckForUpdateAvailable ()
{
	return backend != nullptr;
}

UpdateManager::LatestPQUpdateState UpdateManager::GetPQUpdateState ()
{
	return state;
}

bool UpdateManager::PQUpdateExists () const
{
	return latestResult != nullptr && latestResult->UpdateAvailable;
}

bool UpdateManager::LibUpdateExists () const
{
	return latestResult != nullptr && latestResult->LibraryUpdateAvailable;
}

const std::unique_ptr<UpdateCheckResult>& UpdateManager::GetLatestUpdateCheckResult () const
{
	return latestResult;
}

KR::UniString UpdateManager::GetUpdateUrl ()
{
	return backend != nullptr ? backend->GetUpdateUrl () : KR::UniString ();
}

KR::Int32 UpdateManager::StartLatestUpdateDownload ()
{
	if (!PQUpdateExists () || backend == nullptr)
		return NotPossibleNowError;
	// A transfer that already runs counts as success, so a repeated request neither restarts it
	// nor reports an error.
	if (downloadStatus == CurlRunner::Status::Running)
		return 0;
	// The browser takes over here: neither the state nor downloadStatus changes, and no observer
	// is told.
	if (latestResult->ManualDownload)
		return KRUtils::OpenWithDefaultBrowser (latestResult->PackageUrl) ? 0 : DownloadFailedError;
	// A package left complete by an earlier download skips the transfer and can be installed right
	// away.
	if (backend->IsPackageDownloaded (*latestResult)) {
		downloadStatus = CurlRunner::Status::Completed;
		ChangeState (LatestPQUpdateState::ReadyToInstall);
		return 0;
	}
	KR::ErrorStatus error;
	KR::Int32 result = backend->StartDownload (*latestResult, error);
	if (result == 0) {
		downloadStatus = CurlRunner::Status::Running;
		downloadProgress = 0.0;
		// A new transfer clears the error of the last attempt and the user's pause. This happens
		// before ChangeState, so observers already see the fresh values.
		errorStatus = KR::ErrorStatus ();
		pausedVersion.reset ();
		ChangeState (LatestPQUpdateState::Downloading);
	} else if (result == DownloadInProgressElsewhereError) {
		// The other instance owns the transfer, so downloadStatus and errorStatus keep their
		// values. The caller still gets the nonzero code.
		ChangeState (LatestPQUpdateState::DownloadInProgressElsewhere);
	} else {
		downloadStatus = CurlRunner::Status::Failed;
		// A backend may return a code without filling in the error. The code then becomes the
		// error itself, with an empty message.
		errorStatus = error.IsOK () ? KR::ErrorStatus (result, KR::UniString ()) : error;
		ChangeState (LatestPQUpdateState::DownloadFailed);
	}
	return result;
}

void UpdateManager::StopDownload ()
{
	if (downloadStatus != CurlRunner::Status::Running)
		return;
	// The backend needs no null test: Running is set only after a successful StartDownload, and
	// SetBackend resets it to Idle.
	backend->StopDownload ();
	downloadStatus = CurlRunner::Status::Stopped;
	// Remembered so that the next check does not resume what the user stopped. After a pause at
	// version "2.1", a check offering "2.1" ends in DownloadPaused, while one offering "2.2"
	// starts downloading.
	if (latestResult != nullptr)
		pausedVersion = latestResult->VersionText;
	ChangeState (LatestPQUpdateState::DownloadPaused);
}

bool UpdateManager::NeedInstallConfirmation () const
{
	return backend != nullptr && backend->NeedInstallConfirmation ();
}

void UpdateManager::ResetHostAppView () const
{
	if (backend != nullptr)
		backend->ResetHostAppView ();
}

KR::Int32 UpdateManager::InstallLatestUpdate (bool restartHostApp, bool quiet)
{
	// The state is tested as well as the result, because an offered update may still be
	// downloading, paused or failed.
	if (backend == nullptr || state != LatestPQUpdateState::ReadyToInstall || !PQUpdateExists ())
		return NotPossibleNowError;
	KR::ErrorStatus error;
	KR::Int32 result = backend->Install (*latestResult, restartHostApp, quiet, error);
	if (result == 0) {
		// The offered version is the installed one now.
		latestResult.reset ();
		pausedVersion.reset ();
		downloadStatus = CurlRunner::Status::Idle;
		errorStatus = KR::ErrorStatus ();
		ChangeState (LatestPQUpdateState::UpToDate);
	} else if (result == InstallationAbortedError) {
		// The package could not be used; it has to be downloaded again.
		downloadStatus = CurlRunner::Status::Failed;
		errorStatus = error.IsOK () ? KR::ErrorStatus (DownloadFailedError, KR::UniString ()) : error;
		ChangeState (LatestPQUpdateState::DownloadFailed);
	} else {
		// The state stays ReadyToInstall and observers are not told, so the same package can be
		// installed again later. This also covers UserCancelledError.
		errorStatus = error.IsOK () ? KR::ErrorStatus (result, KR::UniString ()) : error;
	}
	return result;
}

std::unique_ptr<IUpdateBackend> UpdateManager::SetBackend (std::unique_ptr<IUpdateBackend> newBackend)
{
	// The transfer must end while the old backend is still in place, since its reports would
	// otherwise reach a manager that has started over.
	if (backend != nullptr && downloadStatus == CurlRunner::Status::Running)
		backend->StopDownload ();
	// After the swap newBackend holds the previous backend, which is returned to the caller
	// together with its ownership.
	std::swap (backend, newBackend);
	latestResult.reset ();
	pausedVersion.reset ();
	downloadStatus = CurlRunner::Status::Idle;
	downloadProgress = 0.0;
	errorStatus = KR::ErrorStatus ();
	checkRunning = false;
	ChangeState (LatestPQUpdateState::NotChecked);
	return newBackend;
}

void UpdateManager::ReportCheckFinished (std::unique_ptr<UpdateCheckResult> result)
{
	if (!checkRunning)
		return;
	checkRunning = false;
	if (result == nullptr) {
		ReportCheckFailed (KR::ErrorStatus (DownloadFailedError, "The update check gave no result."));
		return;
	}
	latestResult = std::move (result);
	// The type of the result, not a field, marks it as cached. It matters only when no update is
	// offered, where it selects CachedResult instead of UpToDate.
	bool cached = dynamic_cast<const CachedUpdateCheckResult*> (latestResult.get ()) != nullptr;
	// The order of these tests decides: a complete package is ready even if it is marked for
	// manual download or was paused, and a manual package is never fetched automatically. An empty
	// pausedVersion equals no text, so without a pause the last branch starts the download.
	if (!latestResult->UpdateAvailable)
		ChangeState (cached ? LatestPQUpdateState::CachedResult : LatestPQUpdateState::UpToDate);
	else if (backend->IsPackageDownloaded (*latestResult)) {
		downloadStatus = CurlRunner::Status::Completed;
		ChangeState (LatestPQUpdateState::ReadyToInstall);
	} else if (latestResult->ManualDownload)
		ChangeState (LatestPQUpdateState::ManualDownload);
	else if (pausedVersion == latestResult->VersionText)
		ChangeState (LatestPQUpdateState::DownloadPaused);
	else
		StartLatestUpdateDownload ();
}

void UpdateManager::ReportCheckFailed (const KR::ErrorStatus& error)
{
	checkRunning = false;
	errorStatus = error;
	// The earlier result is dropped too, so PQUpdateExists is false until another check succeeds.
	latestResult.reset ();
	ChangeState (LatestPQUpdateState::NotChecked);
}

void UpdateManager::ReportDownloadProgress (double percent)
{
	if (downloadStatus != CurlRunner::Status::Running)
		return;
	// Keeps the value within 0 to 100 for views: 103.5 becomes 100 and -1 becomes 0.
	downloadProgress = std::clamp (percent, 0.0, 100.0);
	Notify ([] (UpdateManagerObserver& observer) { observer.OnDownloadProgress (); });
}

void UpdateManager::ReportDownloadFinished ()
{
	if (downloadStatus != CurlRunner::Status::Running)
		return;
	downloadStatus = CurlRunner::Status::Completed;
	downloadProgress = 100.0;
	ChangeState (LatestPQUpdateState::ReadyToInstall);
}

void UpdateManager::ReportDownloadFailed (const KR::ErrorStatus& error)
{
	if (downloadStatus != CurlRunner::Status::Running)
		return;
	downloadStatus = CurlRunner::Status::Failed;
	errorStatus = error;
	ChangeState (LatestPQUpdateState::DownloadFailed);
}

void UpdateManager::ChangeState (LatestPQUpdateState newState)
{
	// Stored before the observers are told, because they read the state back from the manager.
	// Callers set the related fields before calling for the same reason. Observers are told even
	// if the state is the same as before.
	state = newState;
	Notify ([] (UpdateManagerObserver& observer) { observer.OnUpdateStateChanged (); });
}

// An observer may detach itself or others while being told.
template <class Call> void UpdateManager::Notify (Call call)
{
	// The loop runs over a copy, so changes to the list cannot invalidate it, and the search in
	// the live list skips those already detached. If A detaches B while being told, B is not
	// called; an observer attached meanwhile waits for the next change.
	for (UpdateManagerObserver* observer : std::vector<UpdateManagerObserver*> (observers))
		if (std::find (observers.begin (), observers.end (), observer) != observers.end ())
			call (*observer);
}

}
