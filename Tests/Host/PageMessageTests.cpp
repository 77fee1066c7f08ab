// The sample host's services behind the module's own extensions: what the pages receive.
#include "Host/HostTestSupport.hpp"

#include "ContentServer/ContentServer.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Projects/ProjectOperations.hpp"
#include "Recent/RecentProjectManager.hpp"
#include "Recent/RecentProjectOpeningStrategy.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Samples/SampleLibrary.hpp"
#include "Samples/SampleProjectManager.hpp"
#include "WK/BrowserTesting.hpp"
#include "WK/HeadlessBrowser.hpp"
#include "WK/HeadlessBrowserEngine.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"
#include "WebApp/SampleProjectOperationsExtension.hpp"
#include "WebApp/WebAppMessageSender.hpp"

#include <gtest/gtest.h>

namespace {

using HostTesting::RecordingProjectDialogs;
using HostTesting::RunMainLoopUntil;
using HostTesting::TemporaryFolder;

// Copies the scripts the engine behind the browser has recorded into plain UTF-8 strings that can
// be compared and searched. The result is a snapshot: a test that waits for further messages has
// to call this again.
std::vector<std::string> Scripts (const WK::HeadlessBrowser& browser)
{
	std::vector<std::string> scripts;
	for (const KR::UniString& script : WK::Testing::EngineOf (browser).Scripts ())
		scripts.push_back (script.ToUtf8 ());
	return scripts;
}

// The opener is built from the store and the dialogs, so both are declared before it and destroyed
// after it. The folder comes first because the store's files lie in it.
class HostPageMessage : public testing::Test {
protected:
	TemporaryFolder temporary;
	Host::RecentProjectStore store {temporary.path / "data"};
	RecordingProjectDialogs dialogs;
	Host::ProjectOpener opener {store, dialogs};
};

TEST_F (HostPageMessage, ARecentListChangeReachesEachPageAsReinit)
{
	// Both managers watch the same store, so one change to the list has to reach two separate
	// extensions and, through them, two separate browsers.
	Host::RecentProjectManager homeManager (store);
	Host::RecentProjectManager recentManager (store);
	Host::RecentProjectOpeningStrategy strategy;
	WK::HeadlessBrowser homeBrowser;
	WK::HeadlessBrowser recentBrowser;
	HS::RecentProjectOperationsExtension home (homeManager, strategy, "{ key: 'home', type: 'reinit', payload: '' }");
	HS::RecentProjectOperationsExtension recent (recentManager, strategy,
												 "{ key: 'recent', type: 'reinit', payload: '' }");
	home.SetMessageSender (HS::WebAppMessageSender (homeBrowser));
	recent.SetMessageSender (HS::WebAppMessageSender (recentBrowser));

	Host::ProjectOperations operations (opener, temporary.path / "Projects");
	operations.NewProject ();
	// The command finishes its work in the main loop, so the scripts are compared only after it
	// has settled.
	ASSERT_TRUE (HostTesting::SettleProjectCommands (opener));

	// The whole vector is compared, so a second reinit for the same change fails just as a missing
	// one does.
	EXPECT_EQ (Scripts (homeBrowser),
			   (std::vector<std::string> {"onMessage ({ key: 'home', type: 'reinit', payload: '' });"}));
	EXPECT_EQ (Scripts (recentBrowser),
			   (std::vector<std::string> {"onMessage ({ key: 'recent', type: 'reinit', payload: '' });"}));
}

TEST_F (HostPageMessage, ADownloadFromTheContentServerReachesThePageInOrder)
{
	Host::ContentServer server (HOMESCREEN_HOST_CONTENT_DIR);
	ASSERT_TRUE (server.IsRunning ());
	Host::SampleLibrary library (temporary.path / "Samples", opener);
	Host::SampleProjectManager manager (library);
	WK::HeadlessBrowser browser;
	HS::SampleProjectOperationsExtension extension (manager);
	extension.SetMessageSender (HS::WebAppMessageSender (browser));

	manager.DownloadSampleProject ("example@Mountain Hut", "Mountain Hut",
								   KR::UniString (server.GetAddress () + "/uploads/samples/mountain-hut.planora"), "");
	// Each turn takes a new snapshot. The check for an empty list comes first because back ()
	// needs an element.
	ASSERT_TRUE (RunMainLoopUntil ([&] {
		auto scripts = Scripts (browser);
		return !scripts.empty () && scripts.back ().find ("type: 'success'") != std::string::npos;
	}));
	std::vector<std::string> scripts = Scripts (browser);
	// One start, at least one progress step and the final success make three. With exactly three
	// scripts the loop below checks only index 1.
	ASSERT_GE (scripts.size (), 3u);
	EXPECT_NE (scripts.front ().find ("type: 'started'"), std::string::npos) << scripts.front ();
	for (std::size_t i = 1; i + 1 < scripts.size (); ++i)
		EXPECT_NE (scripts[i].find ("type: 'updateProgress'"), std::string::npos) << scripts[i];
	// The last script was already found to be the success message, so this ties the payload of 100
	// to it.
	EXPECT_NE (scripts.back ().find ("payload: '100'"), std::string::npos) << scripts.back ();
	for (const std::string& script : scripts)
		EXPECT_NE (script.find ("key: 'example@Mountain Hut'"), std::string::npos) << script;
	// The file is named after the project's display name, not after mountain-hut.planora in the
	// address.
	EXPECT_TRUE (std::filesystem::is_regular_file (temporary.path / "Samples" / "Mountain Hut.planora"));
}

}
