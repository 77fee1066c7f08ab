#pragma once

#include "KR/ErrorStatus.hpp"
#include "KR/Types.hpp"
#include "KR/UniString.hpp"

namespace PQUpdate {

class UpdateCheckResult;

// What the host plugs into the update manager to check its feed, move packages and install them.
// Long work runs on the main loop; its outcome goes back through the manager's Report...
// operations, on the user-interface thread.
class IUpdateBackend {
public:
	virtual ~IUpdateBackend ();

	// Starts a check; reports ReportCheckFinished or ReportCheckFailed later, never from inside
	// this call. `forced` asks for the feed even if a recent result is kept.
	virtual void StartCheck (bool forced) = 0;
	// Whether the package of the result is already downloaded and complete.
	virtual bool IsPackageDownloaded (const UpdateCheckResult& result) const = 0;
	// 0 when the transfer started (reported by ReportDownloadProgress, ReportDownloadFinished or
	// ReportDownloadFailed), otherwise an error code (ErrorCodes.hpp) and nothing is reported.
	virtual KR::Int32 StartDownload (const UpdateCheckResult& result, KR::ErrorStatus& error) = 0;
	// Ends the running transfer at once; nothing more is reported for it.
	virtual void StopDownload () = 0;
	// Installs the downloaded package of the result: 0, or an error code.
	virtual KR::Int32 Install (const UpdateCheckResult& result, bool restartHostApp, bool quiet,
							   KR::ErrorStatus& error) = 0;
	virtual bool NeedInstallConfirmation () const = 0;
	// Gives the host its view back after an installation that was aborted.
	virtual void ResetHostAppView () const = 0;
	// The web page about the product's updates.
	virtual KR::UniString GetUpdateUrl () const = 0;
};

}
