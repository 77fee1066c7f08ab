#include "PQUpdateUI/UpdateDialogs.hpp"

#include "PQUpdate/ErrorCodes.hpp"
#include "PQUpdate/PackageType.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"
#include "PQUpdate/UpdateManager.hpp"

#include <utility>

namespace PQUpdateUI {

namespace {

int installDialogRequests = 0;

bool DeclineInstallation (const PQUpdate::UpdateCheckResult&)
{
	++installDialogRequests;
	return false;
}

InstallUpdateDialog& CurrentInstallDialog ()
{
	static InstallUpdateDialog dialog = &DeclineInstallation;
	return dialog;
}

}

KR::UniString GetPackageTypeString (const PQUpdate::UpdateCheckResult& result)
{
	switch (PQUpdate::GetPackageType (result)) {
		case PQUpdate::PackageType::Hotfix:
			return "Hotfix";
		case PQUpdate::PackageType::Update:
			return "Update";
		case PQUpdate::PackageType::UpdateWithLibraries:
			return "Update with libraries";
		case PQUpdate::PackageType::Unknown:
			break;
	}
	return "Package";
}

KR::Int32 InvokeInstallUpdateDialog ()
{
	PQUpdate::UpdateManager& manager = PQUpdate::UpdateManager::GetInstance ();
	if (!manager.PQUpdateExists ())
		return PQUpdate::NotPossibleNowError;
	if (!CurrentInstallDialog () (*manager.GetLatestUpdateCheckResult ()))
		return PQUpdate::UserCancelledError;
	KR::Int32 result = StartUpdateInstallation (true, false);
	if (result == PQUpdate::InstallationAbortedError)
		manager.ResetHostAppView ();
	return result;
}

KR::Int32 StartUpdateInstallation (bool restartHostApp, bool quiet)
{
	return PQUpdate::UpdateManager::GetInstance ().InstallLatestUpdate (restartHostApp, quiet);
}

InstallUpdateDialog SetInstallUpdateDialog (InstallUpdateDialog dialog)
{
	InstallUpdateDialog previous = std::move (CurrentInstallDialog ());
	CurrentInstallDialog () = dialog ? std::move (dialog) : InstallUpdateDialog (&DeclineInstallation);
	return previous;
}

namespace Testing {

int InstallDialogRequests ()
{
	return installDialogRequests;
}

void Reset ()
{
	installDialogRequests = 0;
}

}

}
