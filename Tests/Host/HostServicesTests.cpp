/*
 * Exercises the host's services against a temporary folder: signing in, product settings, the
 * usage log, the cache folder, the shared recent list and the context help. Dialogs are replaced
 * by recorders that answer from queues, so a test prepares the answers, calls the service and
 * reads back what was asked. State that should survive is checked through a second object over the
 * same files. Much of it lives in the preferences file, which TemporaryFolder points into its own
 * folder and which therefore has to be set up first.
 */
#include "Host/HostTestSupport.hpp"

#include "Account/LoginOperations.hpp"
#include "KR/Pref/PreferencesFile.hpp"
#include "KRUtils/BrowserTesting.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Services/ContextHelp.hpp"
#include "Services/HostServices.hpp"
#include "Services/ProductDescriptor.hpp"
#include "Services/SpecFolderGetter.hpp"
#include "Services/UsageLogWriter.hpp"
#include "Support/FileContents.hpp"
#include "WK/Testing.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using HostTesting::RecordingLoginDialogs;
using HostTesting::RecordingProjectDialogs;
using HostTesting::TemporaryFolder;

using Testing::ReadFile;

TEST (HostLoginOperations, SignsInKeepsTheNameAndNeverStoresThePassword)
{
	TemporaryFolder temporary;
	RecordingLoginDialogs dialogs;
	Host::LoginOperations login (dialogs);
	EXPECT_FALSE (login.IsLoggedIn ());
	EXPECT_FALSE (login.GetUserName ().has_value ());

	// The first answer has a name of blanks only, the second lacks a password, and the third is
	// accepted once the blanks around the name are cut. One call to Login therefore asks three
	// times.
	dialogs.answers = {Host::Credentials {"  ", "secret-one"}, Host::Credentials {"Ada", ""},
					   Host::Credentials {" Ada Lovelace ", "s3cr3t-Pa55"}};
	login.Login ();
	ASSERT_EQ (dialogs.asked.size (), 3u);
	// The first question carries no problem text, since nothing has gone wrong yet. Each later one
	// explains the answer before it.
	EXPECT_TRUE (dialogs.asked[0].second.empty ());
	EXPECT_FALSE (dialogs.asked[1].second.empty ()) << "an empty name is explained";
	EXPECT_FALSE (dialogs.asked[2].second.empty ()) << "an empty password is explained";
	EXPECT_EQ (dialogs.asked[2].first, "Ada") << "the name typed before stays in the field";

	EXPECT_TRUE (login.IsLoggedIn ());
	EXPECT_EQ (login.GetUserName (), KR::UniString ("Ada Lovelace"));
	// Reads the whole file as text, so a password would be found under whatever key it was stored.
	// Both a refused and the accepted one are looked for.
	std::string preferences = ReadFile (KRPref::GetPreferencesFile ());
	EXPECT_EQ (preferences.find ("s3cr3t"), std::string::npos);
	EXPECT_EQ (preferences.find ("secret-one"), std::string::npos);

	// A fresh object reads the state from the preferences.
	Host::LoginOperations later (dialogs);
	EXPECT_TRUE (later.IsLoggedIn ());

	later.OnLoginMenuCommand1 ();
	EXPECT_EQ (dialogs.details, (std::vector<std::string> {"Ada Lovelace"}));
	EXPECT_FALSE (dialogs.detailsSince[0].empty ());

	// Signing out through one object has to show in the other, so `login` may not rely on a state
	// it remembered earlier.
	later.OnLoginMenuCommand2 ();
	EXPECT_FALSE (login.IsLoggedIn ());
	EXPECT_FALSE (login.GetUserName ().has_value ());
	later.OnLoginMenuCommand1 ();
	EXPECT_EQ (dialogs.details.size (), 1u) << "no account details when signed out";

	// Cancelling the dialog signs nobody in; the last name is offered again.
	login.Login ();
	// The answers are used up by now, and an empty queue makes the recorder return nothing, as a
	// cancelled dialog does.
	EXPECT_FALSE (login.IsLoggedIn ());
	EXPECT_EQ (dialogs.asked.back ().first, "Ada Lovelace");
}

TEST (HostLoginOperations, GivesUpAfterTheAttemptLimit)
{
	TemporaryFolder temporary;
	RecordingLoginDialogs dialogs;
	// The control character makes each name unacceptable. There have to be more answers than
	// `maxAttempts`, because otherwise the empty queue would end the loop as a cancel and the
	// limit would go untested.
	for (int i = 0; i < 10; ++i)
		dialogs.answers.push_back (Host::Credentials {"bad\x01name", "pw"});
	Host::LoginOperations login (dialogs);
	login.Login ();
	EXPECT_EQ (dialogs.asked.size (), static_cast<std::size_t> (Host::LoginOperations::maxAttempts));
	EXPECT_FALSE (login.IsLoggedIn ());
}

TEST (HostProductDescriptor, ReadsTheHostConfigurationAndShowsWhatItDoesNotName)
{
	TemporaryFolder temporary;
	std::filesystem::path file = temporary.path / "host.ini";

	// The file does not exist yet, so these are the defaults: everything asked about is visible.
	Host::ProductDescriptor missing (file);
	EXPECT_TRUE (missing.IsNewProjectButtonVisible ());
	EXPECT_TRUE (missing.IsOpenProjectButtonVisible ());
	EXPECT_TRUE (missing.IsSidePanelVisible ());
	EXPECT_TRUE (missing.IsAccordionVisible (HS::IProductDescriptor::Accordion::SampleProjects));

	// Covers a value of false, a value equal to the default, and a word that is no boolean. The
	// last has to leave the default of true and not count as false.
	std::ofstream (file) << "[Product]\nNewProjectButton=false\nSidePanel=true\nSampleProjectsAccordion=false\n"
							"OpenProjectButton=perhaps\n";
	Host::ProductDescriptor configured (file);
	EXPECT_FALSE (configured.IsNewProjectButtonVisible ());
	EXPECT_TRUE (configured.IsOpenProjectButtonVisible ()) << "a value that is not a boolean keeps the default";
	EXPECT_TRUE (configured.IsSidePanelVisible ());
	EXPECT_FALSE (configured.IsAccordionVisible (HS::IProductDescriptor::Accordion::SampleProjects));
}

TEST (HostUsageLogWriter, WritesOneJsonObjectALineAndStartsAfreshWhenFull)
{
	TemporaryFolder temporary;
	std::filesystem::path file = temporary.path / "data" / "usage.jsonl";
	// 600 bytes hold the three events below but not the twenty that follow, so one small limit
	// serves both halves of the test.
	Host::UsageLogWriter writer (file, 600);
	writer.LogStartPage ("home");
	// The title holds a line break and quotes. Unless both are escaped, the event would spread
	// over two lines and the parsing below would throw.
	writer.LogOpenNews (7, "Line\nbreak \"quoted\"", 1);
	writer.LogSampleProjectDownload (0, "Villa");

	std::ifstream stream (file);
	std::vector<nlohmann::json> events;
	for (std::string line; std::getline (stream, line);)
		events.push_back (nlohmann::json::parse (line));
	ASSERT_EQ (events.size (), 3u);
	EXPECT_EQ (events[0]["event"], "StartPage");
	EXPECT_EQ (events[0]["usageId"], "home");
	EXPECT_EQ (events[1]["title"], "Line\nbreak \"quoted\"");
	EXPECT_EQ (events[1]["position"], 1);
	EXPECT_EQ (events[2]["id"], 0);
	EXPECT_FALSE (events[0]["time"].get<std::string> ().empty ());

	// The file may not exceed the limit after any number of events; what was there before is kept
	// under a second name.
	for (int i = 0; i < 20; ++i)
		writer.LogDiscoverMoreOnlineCourses ();
	EXPECT_LE (std::filesystem::file_size (file), 600u);
	std::filesystem::path previous = file;
	// Appends to the name without a separator, which gives usage.jsonl.1 beside the log. The
	// operator /= would look for a file inside it.
	previous += ".1";
	EXPECT_TRUE (std::filesystem::exists (previous));
}

TEST (HostSpecFolderGetter, MakesAPrivateFolderInTheCache)
{
	TemporaryFolder temporary;
	Host::SpecFolderGetter getter (temporary.path / "cache" / "HomeScreenHost");
	FL::Location folder = getter.GetSpecFolder ();
	EXPECT_EQ (folder.GetPath (), temporary.path / "cache" / "HomeScreenHost");
	EXPECT_TRUE (std::filesystem::is_directory (folder.GetPath ()));
	// Masks out all but the rights of other users, so the check holds whatever the owner and group
	// may do.
	auto permissions = std::filesystem::status (folder.GetPath ()).permissions ();
	EXPECT_EQ (permissions & std::filesystem::perms::others_all, std::filesystem::perms::none);
}

TEST (HostServices, SeedOnlyTheFirstRunAndShareOneRecentList)
{
	TemporaryFolder temporary;
	Host::HostFolders folders = Host::HostFolders::Under (temporary.path);
	RecordingProjectDialogs projectDialogs;
	RecordingLoginDialogs loginDialogs;
	{
		Host::HostServices services (folders, projectDialogs, loginDialogs);
		EXPECT_EQ (KRPref::GetPreferencesFile (), folders.PreferencesFile ());
		EXPECT_FALSE (services.GetRecentProjects ().GetEntries ().empty ());

		// Two managers from one set of services stand for two pages. The change is made through
		// neither of them, yet the callback of one and the listing of the other have to notice it.
		auto homeList = services.MakeRecentProjectManager ();
		auto recentList = services.MakeRecentProjectManager ();
		auto operations = services.MakeProjectOperations ();
		KR::Guid id = KR::Guid::Generate ();
		int changes = 0;
		// The comparison adds 1 or 0, so only calls that carry the registered id are counted.
		recentList->RegisterChangeCallback (id, [&] (const KR::Guid& received) { changes += received == id; });
		operations->NewProject ();
		// The command runs from the main loop, and the seeded list's own checks may announce a
		// change first: wait for the new project itself.
		std::vector<std::string> names;
		EXPECT_TRUE (HostTesting::RunMainLoopUntil ([&] {
			// The condition runs many times, so the names of the previous round have to be dropped
			// first.
			names.clear ();
			homeList->EnumerateRecentProjects (
				[&] (const HS::RecentProject& project) { names.push_back (project.Name ().ToUtf8 ()); });
			return changes > 0 && !names.empty () && names.front () == "Untitled 1";
		})) << "a project opened through one entry reaches the other entry's page";
		// Stops the test if the wait ran out with an empty list, where front would be undefined.
		ASSERT_FALSE (names.empty ());
		EXPECT_EQ (names.front (), "Untitled 1");

		// The user forgets every project.
		for (const auto& entry : std::vector<Host::RecentEntry> (services.GetRecentProjects ().GetEntries ()))
			homeList->RemoveRecentProject (FL::Location (entry.path));
		// The callback refers to `changes`, a local of this block, so it is removed before the
		// block ends.
		recentList->UnregisterChangeCallback (id);
	}
	// Same folders, new object: the emptied list has to be told apart from a first run, or the
	// demo projects would return.
	Host::HostServices again (folders, projectDialogs, loginDialogs);
	EXPECT_TRUE (again.GetRecentProjects ().GetEntries ().empty ()) << "the demo projects come only once";
}

}

namespace {

// "How updates work" on the About page asks for the context help: on the desktop it opens the help
// page for the anchor through the redirect address, and nothing piles up.
TEST (HostContextHelp, OpensTheAnchorsHelpPageInTheSystemBrowser)
{
	// The recorded calls are shared by the whole process, so what earlier tests left is cleared
	// before counting.
	KRUtils::Testing::Reset ();
	WK::Testing::Reset ();
	{
		// `help` is not passed to the call below; it only has to be alive while the call is made.
		Host::ContextHelp help;
		WKShowContextHelpWithAnchor (0, 0, "PlanoraUpdates");
	}
	ASSERT_EQ (KRUtils::Testing::RedirectCalls ().size (), 1u);
	EXPECT_EQ (KRUtils::Testing::RedirectCalls ()[0],
			   (KRUtils::Testing::RedirectCall {"help", "contexthelp", "PlanoraUpdates"}));
	EXPECT_EQ (KRUtils::Testing::OpenedUrls ().size (), 1u);
	EXPECT_TRUE (WK::Testing::ContextHelpAnchors ().empty ());
	KRUtils::Testing::Reset ();
}

}
