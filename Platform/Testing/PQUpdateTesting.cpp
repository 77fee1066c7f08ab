// The update manager's and the update dialogs' test hooks; linked by tests only, never part of
// the platform library.
#include "PQUpdate/Testing.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "PQUpdateUI/Testing.hpp"
#include "PQUpdateUI/UpdateDialogs.hpp"

#include <utility>

namespace PQUpdate::Testing {

void SetState (KR::Int32 state, std::unique_ptr<UpdateCheckResult> result)
{
	UpdateManager& manager = UpdateManager::GetInstance ();
	manager.latestResult = std::move (result);
	manager.ChangeState (static_cast<UpdateManager::LatestPQUpdateState> (state));
}

}

namespace PQUpdateUI::Testing {

namespace {

int installDialogRequests = 0;

}

int InstallDialogRequests ()
{
	return installDialogRequests;
}

void Reset ()
{
	installDialogRequests = 0;
	SetInstallUpdateDialog ([] (const PQUpdate::UpdateCheckResult&) {
		++installDialogRequests;
		return false;
	});
}

}
