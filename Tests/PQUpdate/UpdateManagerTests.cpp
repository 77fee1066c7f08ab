/*
 * Drives the one UpdateManager instance through checks, downloads and installations and compares
 * the state it ends in. A test first sets the answers of the recording backend, then triggers a
 * step and reports its outcome by hand, which Check does in one go for a check. The manager and
 * the install dialog callback outlive a single test, so the fixture gives each test a new backend
 * and clears both afterwards. Installation is started through the PQUpdateUI functions, which work
 * on the same manager.
 */
#include "PQUpdate/RecordingUpdateBackend.hpp"

#include "KRUtils/BrowserTesting.hpp"
#include "LD/Resources.hpp"
#include "PQUpdate/CachedUpdateCheckResult.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "PQUpdate/UpdateManagerObserver.hpp"
#include "PQUpdateUI/Testing.hpp"
#include "PQUpdateUI/UpdateDialogs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using PQUpdate::CurlRunner;
using PQUpdate::UpdateManager;
using State = UpdateManager::LatestPQUpdateState;
using namespace PQUpdateTesting;

// Asks the manager for its state during the notification, so `states` also shows that the new
// state was in place before the observers were told.
class CountingObserver final : public PQUpdate::UpdateManagerObserver {
public:
	void OnDownloadProgress () override { ++progress; }
	void OnUpdateStateChanged () override { states.push_back (UpdateManager::GetInstance ().GetPQUpdateState ()); }

	int progress = 0;
	std::vector<State> states;
};

class PQUpdateManager : public testing::Test {
protected:
	void SetUp () override
	{
		auto owned = std::make_unique<RecordingUpdateBackend> ();
		// Taken before the move, which leaves `owned` null. The manager owns the backend from then
		// on, so this pointer is good only until the next SetBackend.
		backend = owned.get ();
		manager.SetBackend (std::move (owned));
		manager.Attach (observer);
		KRUtils::Testing::Reset ();
		PQUpdateUI::Testing::Reset ();
	}
	void TearDown () override
	{
		manager.SetBackend (nullptr);
		// A dialog callback may hold references to locals of its test, as the one in
		// TheInstallDialogInstallsOnlyWhenConfirmed does, so it must not survive that test.
		PQUpdateUI::SetInstallUpdateDialog ({});
	}

	// Starts a forced check and at once delivers the result that a real backend would report
	// later. An offer that is neither downloaded nor manual starts its download inside the report,
	// so the backend's answers have to be set before this call.
	void Check (std::unique_ptr<PQUpdate::UpdateCheckResult> result)
	{
		manager.CheckForUpdate (true);
		manager.ReportCheckFinished (std::move (result));
	}

	UpdateManager& manager = UpdateManager::GetInstance ();
	RecordingUpdateBackend* backend = nullptr;
	CountingObserver observer;
};

TEST_F (PQUpdateManager, WithoutABackendNothingCanBeChecked)
{
	manager.SetBackend (nullptr);
	EXPECT_FALSE (manager.IsCheckForUpdateAvailable ());
	manager.CheckForUpdate (true);
	EXPECT_EQ (manager.GetPQUpdateState (), State::NotChecked);
	EXPECT_FALSE (manager.IsCheckRunning ());
}

TEST_F (PQUpdateManager, TheOutcomeOfACheckChoosesTheState)
{
	// The rows also settle which condition wins: an offer that is both kept and downloaded gives
	// ReadyToInstall, not CachedResult, and a manual one starts no download.
	struct Case {
		const char* name;
		bool updateAvailable;
		bool cached;
		bool manual;
		bool downloaded;
		State expected;
	} cases[] = {
		{"fresh, nothing offered", false, false, false, false, State::UpToDate},
		{"kept, nothing offered", false, true, false, false, State::CachedResult},
		{"offered, already downloaded", true, false, false, true, State::ReadyToInstall},
		{"offered, kept and downloaded", true, true, false, true, State::ReadyToInstall},
		{"offered for manual download", true, false, true, false, State::ManualDownload},
		{"offered, downloads at once", true, false, false, false, State::Downloading},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		// Every case needs a new backend and must not see the one before, so the fixture steps are
		// run by hand inside the loop, in addition to the run the test framework makes around the
		// whole test.
		SetUp ();
		backend->packageDownloaded = c.downloaded;
		auto result = Offer ("27.2.0");
		result->UpdateAvailable = c.updateAvailable;
		result->ManualDownload = c.manual;
		// Being kept is told by the type of the result, not by a field, so the plain result is
		// copied into the cached type.
		if (c.cached)
			result = std::make_unique<PQUpdate::CachedUpdateCheckResult> (*result, 1700000000);
		Check (std::move (result));
		EXPECT_EQ (manager.GetPQUpdateState (), c.expected);
		EXPECT_EQ (manager.PQUpdateExists (), c.updateAvailable);
		// Counts the requests that reached the backend: one for the last row, none for the others.
		EXPECT_EQ (backend->downloads.size (), c.expected == State::Downloading ? 1u : 0u);
		TearDown ();
	}
}

TEST_F (PQUpdateManager, OneCheckAtATimeAndNoneWhileDownloading)
{
	manager.CheckForUpdate (true);
	// Dropped, because the first check has not been reported yet; otherwise the list would read
	// {true, false}.
	manager.CheckForUpdate (false);
	EXPECT_EQ (backend->checks, std::vector<bool> {true});
	manager.ReportCheckFinished (Offer ("27.2.0"));
	// An assertion that ends the test, since the check below proves something only while a
	// download is running.
	ASSERT_EQ (manager.GetDownloadStatus (), CurlRunner::Status::Running);
	manager.CheckForUpdate (true);
	EXPECT_EQ (backend->checks.size (), 1u);
}

TEST_F (PQUpdateManager, ADownloadReportsProgressAndEndsReadyToInstall)
{
	Check (Offer ("27.2.0"));
	manager.ReportDownloadProgress (42.7);
	EXPECT_DOUBLE_EQ (manager.GetDownloadProgress (), 42.7);
	EXPECT_EQ (observer.progress, 1);
	manager.ReportDownloadFinished ();
	EXPECT_EQ (manager.GetPQUpdateState (), State::ReadyToInstall);
	EXPECT_EQ (manager.GetDownloadStatus (), CurlRunner::Status::Completed);
	// A late progress report of the finished transfer changes nothing.
	manager.ReportDownloadProgress (10);
	EXPECT_EQ (observer.progress, 1);
}

TEST_F (PQUpdateManager, APausedDownloadStaysPausedOverANewCheckOfTheSameVersion)
{
	Check (Offer ("27.2.0"));
	manager.StopDownload ();
	EXPECT_EQ (backend->stops, 1);
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadPaused);
	// The offer names the version that was paused, so the manager keeps the pause and the backend
	// sees no second request.
	Check (Offer ("27.2.0"));
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadPaused);
	EXPECT_EQ (backend->downloads.size (), 1u);
	// Another version ends the pause and starts its own download, the second in the list.
	Check (Offer ("27.3.0"));
	EXPECT_EQ (manager.GetPQUpdateState (), State::Downloading);
	// Asking again while that download runs succeeds without reaching the backend: the count stays
	// at two, one for 27.2.0 and one for 27.3.0.
	EXPECT_EQ (manager.StartLatestUpdateDownload (), 0);
	EXPECT_EQ (backend->downloads.size (), 2u);
}

TEST_F (PQUpdateManager, DownloadFailuresKeepTheirErrorStatus)
{
	// Only the return value is set and the status stays at its default, so the code read below has
	// to come from the return value.
	backend->startDownloadResult = PQUpdate::NotEnoughDiskSpaceError;
	Check (Offer ("27.2.0"));
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadFailed);
	EXPECT_EQ (manager.GetErrorStatus ().GetErrorCode (), PQUpdate::NotEnoughDiskSpaceError);

	// This code leads to a state of its own instead of DownloadFailed, and it is passed on to the
	// caller.
	backend->startDownloadResult = PQUpdate::DownloadInProgressElsewhereError;
	EXPECT_EQ (manager.StartLatestUpdateDownload (), PQUpdate::DownloadInProgressElsewhereError);
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadInProgressElsewhere);

	// A failed start does not block another try. This one starts, and the failure comes later from
	// the running transfer, with its message kept.
	backend->startDownloadResult = 0;
	manager.StartLatestUpdateDownload ();
	manager.ReportDownloadFailed (KR::ErrorStatus (PQUpdate::DownloadFailedError, "the server answered 404"));
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadFailed);
	EXPECT_EQ (manager.GetErrorStatus ().GetErrorMessage (), "the server answered 404");
}

TEST_F (PQUpdateManager, AManualPackageOpensInTheBrowser)
{
	auto offer = Offer ("27.2.0");
	offer->ManualDownload = true;
	Check (std::move (offer));
	// Opens PackageUrl instead of asking the backend, and still returns 0. The list compared below
	// holds exactly one address, so it was opened once.
	EXPECT_EQ (manager.StartLatestUpdateDownload (), 0);
	EXPECT_TRUE (backend->downloads.empty ());
	EXPECT_EQ (KRUtils::Testing::OpenedUrls (), std::vector<KR::UniString> {"https://updates.example.com/package"});
}

TEST_F (PQUpdateManager, InstallationOnlyFromReadyToInstall)
{
	// No check has offered anything yet, so the call is refused before it reaches the backend; the
	// list of installs below holds only the later call.
	EXPECT_EQ (PQUpdateUI::StartUpdateInstallation (true, false), PQUpdate::NotPossibleNowError);
	backend->packageDownloaded = true;
	Check (Offer ("27.2.0"));
	EXPECT_EQ (PQUpdateUI::StartUpdateInstallation (true, false), 0);
	EXPECT_EQ (backend->installs, (std::vector<std::pair<bool, bool>> {{true, false}}));
	// A started installation uses up the offer, so nothing is left to install a second time.
	EXPECT_EQ (manager.GetPQUpdateState (), State::UpToDate);
	EXPECT_FALSE (manager.PQUpdateExists ());
}

TEST_F (PQUpdateManager, AnAbortedInstallationAsksForANewDownload)
{
	backend->packageDownloaded = true;
	Check (Offer ("27.2.0"));
	// The code and the status differ on purpose: the caller gets the code, while the manager keeps
	// the message of the status and goes to DownloadFailed instead of staying ready to install.
	backend->installResult = PQUpdate::InstallationAbortedError;
	backend->installError = KR::ErrorStatus (PQUpdate::DownloadFailedError, "the package is damaged");
	EXPECT_EQ (PQUpdateUI::StartUpdateInstallation (true, false), PQUpdate::InstallationAbortedError);
	EXPECT_EQ (manager.GetPQUpdateState (), State::DownloadFailed);
	EXPECT_EQ (manager.GetErrorStatus ().GetErrorMessage (), "the package is damaged");
}

TEST_F (PQUpdateManager, TheInstallDialogInstallsOnlyWhenConfirmed)
{
	backend->packageDownloaded = true;
	Check (Offer ("27.2.0"));
	// No dialog is set at this point, which counts as a cancelled request: it is tallied, but
	// nothing is installed.
	EXPECT_EQ (PQUpdateUI::InvokeInstallUpdateDialog (), PQUpdate::UserCancelledError);
	EXPECT_EQ (PQUpdateUI::Testing::InstallDialogRequests (), 1);
	EXPECT_TRUE (backend->installs.empty ());

	std::vector<std::string> asked;
	PQUpdateUI::SetInstallUpdateDialog ([&] (const PQUpdate::UpdateCheckResult& result) {
		asked.push_back (result.VersionText.ToUtf8 ());
		return true;
	});
	// The user agrees this time, but the installation aborts. The code has to come through the
	// dialog function unchanged, and the host's view is reset once over both requests.
	backend->installResult = PQUpdate::InstallationAbortedError;
	EXPECT_EQ (PQUpdateUI::InvokeInstallUpdateDialog (), PQUpdate::InstallationAbortedError);
	EXPECT_EQ (asked, std::vector<std::string> {"27.2.0"});
	EXPECT_EQ (backend->resetViews, 1);
}

TEST_F (PQUpdateManager, PackageTypeNames)
{
	auto offer = Offer ("27.2.0", PQUpdate::PackageType::Hotfix);
	EXPECT_EQ (PQUpdateUI::GetPackageTypeString (*offer), "Hotfix");
	offer->Type = PQUpdate::PackageType::UpdateWithLibraries;
	EXPECT_EQ (PQUpdateUI::GetPackageTypeString (*offer), "Update with libraries");

	// Texts of the string resources, in the language the host chose.
	// NOLINTNEXTLINE(performance-unnecessary-copy-initialization): SetLanguage changes what it refers to
	KR::UniString previous = LD::GetLanguage ();
	LD::SetLanguage ("de");
	EXPECT_EQ (PQUpdateUI::GetPackageTypeString (*offer), "Update mit Bibliotheken");
	// The language is shared by the whole process. The expectation above does not end the test
	// when it fails, so the old language is put back in that case too.
	LD::SetLanguage (previous);
}

TEST_F (PQUpdateManager, ADestroyedObserverIsNotToldAnyMore)
{
	{
		// No detach is called: the end of the scope has to be enough. If the manager still held
		// this observer, the check below would call into a destroyed object.
		CountingObserver shortLived;
		manager.Attach (shortLived);
	}
	Check (NoOffer ());
	EXPECT_EQ (observer.states.back (), State::UpToDate);
}

}
