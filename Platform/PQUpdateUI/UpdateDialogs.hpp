#pragma once

#include "KR/Types.hpp"
#include "KR/UniString.hpp"

#include <functional>

namespace PQUpdate {
class UpdateCheckResult;
}

// The update service's dialogs. The installation dialog is a hook: the desktop host installs a
// real one; headless, the default declines.
namespace PQUpdateUI {

// The package type as the user reads it ("Hotfix", "Update", ...).
KR::UniString GetPackageTypeString (const PQUpdate::UpdateCheckResult& result);

// Asks the user to confirm the installation of the downloaded update and, if confirmed, starts
// it. 0, PQUpdate::UserCancelledError, or the installation's error code.
KR::Int32 InvokeInstallUpdateDialog ();

// Installs the downloaded update without asking. 0 or an error code; after
// PQUpdate::InstallationAbortedError the caller gives the host its view back.
KR::Int32 StartUpdateInstallation (bool restartHostApp, bool quiet);

// Shows the installation dialog for the offered update; true when the user confirmed.
// Returns the previous dialog; an empty one restores the default.
using InstallUpdateDialog = std::function<bool (const PQUpdate::UpdateCheckResult& result)>;
InstallUpdateDialog SetInstallUpdateDialog (InstallUpdateDialog dialog);

}
