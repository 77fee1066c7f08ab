// A sample-project card in the real engine, against the sample host's own services and its local
// content server: the download the card starts runs in the host, its progress shows on the card,
// and the downloaded sample opens from the same card.
#include "ContentServer/ContentServer.hpp"
#include "IntegrationEnvironment.hpp"
#include "KR/Pref/FixPathSession.hpp"
#include "Projects/IProjectDialogs.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Runner/HomeScreenSession.hpp"
#include "Samples/SampleLibrary.hpp"
#include "Samples/SampleProjectManager.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

// Records what the host would show; the sample host's dialogs are GTK windows.
class RecordingDialogs final : public Host::IProjectDialogs {
public:
	std::optional<std::filesystem::path> ChooseProjectFile (const std::filesystem::path&) override
	{
		return std::nullopt;
	}
	std::optional<Host::SharedProjectRequest> AskForSharedProject (const KR::UniString&) override
	{
		return std::nullopt;
	}
	void ShowOpenedProject (const Host::OpenedProject& project) override { opened.push_back (project); }
	void ShowError (const KR::UniString& message) override { errors.push_back (message.ToUtf8 ()); }

	std::vector<Host::OpenedProject> opened;
	std::vector<std::string> errors;
};

// The card's state as the page shows it: button text, progress bar value (or -1), and the
// progress values that the bar has shown so far.
const char* const CardState =
	"var card = document.querySelector ('#example-project-cards article[aria-label=\"Mountain Hut\"]');"
	"if (!card) return null;"
	"var bar = card.querySelector ('progress');"
	"return { button: card.querySelector ('button').textContent, progress: bar ? bar.value : -1,"
	"         seen: window.seenProgress || [] };";

// Notes every value the card's progress bar takes, as the user would see it change.
const char* const WatchProgress =
	"window.seenProgress = [];"
	"var card = document.querySelector ('#example-project-cards article[aria-label=\"Mountain Hut\"]');"
	"new MutationObserver (function () {"
	"  var bar = card.querySelector ('progress');"
	"  if (bar && seenProgress[seenProgress.length - 1] !== bar.value) seenProgress.push (bar.value);"
	"}).observe (card, { subtree: true, childList: true, attributes: true });"
	"return 1;";

class SampleCard : public testing::Test {
protected:
	void SetUp () override
	{
		root = Desktop ().GetRoot () / "sample-card";
		std::filesystem::remove_all (root);
		// About 3 MiB at 2 MiB/s: long enough to see the progress move.
		server = std::make_unique<Host::ContentServer> (HOMESCREEN_HOST_CONTENT_DIR,
														Host::ContentServer::Options {2UL * 1024 * 1024});
		ASSERT_TRUE (server->IsRunning ());
		{
			KRPref::FixPathSession onboarding ("Onboarding", true);
			onboarding.SetLongValue ("ServerType", 4);
			onboarding.SetStringValue ("CustomServer", KR::UniString (server->GetAddress ()));
		}
		store = std::make_unique<Host::RecentProjectStore> (root / "data");
		opener = std::make_unique<Host::ProjectOpener> (*store, dialogs);
		library = std::make_unique<Host::SampleLibrary> (root / "Samples", *opener);

		HS::Integration::SessionOptions options;
		options.pages = {"learn"};
		options.actions = false;
		options.makeSampleProjectManager = [this] { return std::make_unique<Host::SampleProjectManager> (*library); };
		record.specFolder = Desktop ().GetSpecFolder ();
		session = std::make_unique<HS::Integration::HomeScreenSession> (options, record);
		Desktop ().GetBackend ().GetPresenter ().Present (session->GetDialog ());
	}

	void TearDown () override
	{
		session.reset ();
		library.reset ();
		opener.reset ();
		store.reset ();
		{
			KRPref::FixPathSession onboarding ("Onboarding", true);
			onboarding.SetLongValue ("ServerType", 0);
			onboarding.SetStringValue ("CustomServer", KR::UniString ());
		}
		server.reset ();
		std::filesystem::remove_all (root);
	}

	std::optional<std::string> Run (const std::string& body) const
	{
		return HS::Integration::Evaluate (session->FindEngine ("learn")->GetView (), body);
	}

	bool WaitFor (const std::string& condition, std::chrono::seconds timeout = std::chrono::seconds (30)) const
	{
		return HS::Integration::RunUntil (
			[&] { return Run ("return Boolean (" + condition + ");") == std::optional<std::string> ("true"); },
			timeout);
	}

	std::filesystem::path root;
	RecordingDialogs dialogs;
	HS::Integration::HostRecord record;
	std::unique_ptr<Host::ContentServer> server;
	std::unique_ptr<Host::RecentProjectStore> store;
	std::unique_ptr<Host::ProjectOpener> opener;
	std::unique_ptr<Host::SampleLibrary> library;
	std::unique_ptr<HS::Integration::HomeScreenSession> session;
};

TEST_F (SampleCard, ACardDownloadsASampleWithVisibleProgressAndThenOpensIt)
{
	WK::Gtk::WebKitBrowserEngine* engine = session->FindEngine ("learn");
	ASSERT_NE (engine, nullptr);
	const std::string card = "document.querySelector ('#example-project-cards article[aria-label=\"Mountain Hut\"]')";
	ASSERT_TRUE (WaitFor (card + " && " + card + ".querySelector ('img').complete")) << HS::Integration::LastError ();
	ASSERT_EQ (Run (WatchProgress), std::optional<std::string> ("1"));
	ASSERT_THAT (Run (CardState).value_or (""), HasSubstr ("\"button\":\"Download\""));

	ASSERT_TRUE (Run (card + ".querySelector ('button').click (); return 1;").has_value ());
	ASSERT_TRUE (WaitFor (card + ".querySelector ('button').textContent === 'Open'", std::chrono::seconds (60)))
		<< Run (CardState).value_or (HS::Integration::LastError ());

	// The bar showed values between the ends while the host reported the transfer.
	RecordProperty ("seenProgress", Run ("return window.seenProgress;").value_or (""));
	std::optional<std::string> state =
		Run ("return window.seenProgress.filter (function (v) { return v > 0 && v < 100; }).length;");
	ASSERT_TRUE (state.has_value ());
	EXPECT_GE (std::stoi (*state), 2) << Run (CardState).value_or ("");
	EXPECT_THAT (Run (CardState).value_or (""), HasSubstr ("\"progress\":-1"));
	EXPECT_THAT (Run ("return " + card + ".textContent;").value_or (""), HasSubstr ("Downloaded"));
	EXPECT_TRUE (std::filesystem::is_regular_file (root / "Samples" / "Mountain Hut.planora"));

	// The host kept the card's picture with the sample: the page sent it as data.
	bool keptPicture = false;
	library->Enumerate ([&] (const HS::SampleProject& sample) {
		keptPicture = keptPicture ||
					  (sample.Title () == "Mountain Hut" && sample.Thumbnail ().ToUtf8 ().starts_with ("data:image/"));
	});
	EXPECT_TRUE (keptPicture);

	ASSERT_TRUE (Run (card + ".querySelector ('button').click (); return 1;").has_value ());
	ASSERT_TRUE (HS::Integration::RunUntil ([&] { return !dialogs.opened.empty (); }, std::chrono::seconds (10)));
	EXPECT_EQ (dialogs.opened.front ().path.filename (), "Mountain Hut.planora");
	EXPECT_EQ (dialogs.opened.front ().origin, Host::OpenedProject::Origin::SampleProject);
	EXPECT_TRUE (dialogs.errors.empty ());
}

}
