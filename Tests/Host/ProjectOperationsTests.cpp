/*
 * Gives commands such as new, browse, open from the list and join to the project operations and
 * checks what reaches the dialogs, the disk and the recent list. Commands finish in the main loop,
 * so a test gives one, settles the opener and only then looks at the results. The recording
 * dialogs play the user: answers are queued in them beforehand, and they keep what was opened,
 * asked and reported. The opening options live in a preferences file outside the temporary folder,
 * so the tests that change them also put them back.
 */
#include "Host/HostTestSupport.hpp"

#include "FL/Testing.hpp"
#include "KR/Pref/PreferencesFile.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Projects/ProjectOperations.hpp"
#include "Recent/RecentProjectOpeningStrategy.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Support/FileContents.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace {

using HostTesting::RecordingProjectDialogs;
using HostTesting::TemporaryFolder;
using Origin = Host::OpenedProject::Origin;
using Option = HS::IRecentProjectOpeningStrategy::ProjectOpeningOption;

// Each test gets an empty store and a projects folder that does not exist yet. The opener needs
// the store and the dialogs, and the operations need the opener, which fixes the order of the
// members.
class HostProjectOperations : public testing::Test {
protected:
	// Runs the main loop until the command that was just given has done its work.
	void Settle () { ASSERT_TRUE (HostTesting::SettleProjectCommands (opener)); }

	// Names in the order of the store, with the most recently opened project in front.
	std::vector<std::string> RecentNames () const
	{
		std::vector<std::string> names;
		for (const auto& entry : store.GetEntries ())
			names.push_back (entry.name.ToUtf8 ());
		return names;
	}

	TemporaryFolder temporary;
	std::filesystem::path projects = temporary.path / "Projects";
	Host::RecentProjectStore store {temporary.path / "data"};
	RecordingProjectDialogs dialogs;
	Host::ProjectOpener opener {store, dialogs};
	Host::ProjectOperations operations {opener, projects};
};

TEST_F (HostProjectOperations, NewProjectCreatesTheNextFreeUntitledProjectAndOpensIt)
{
	operations.NewProject ();
	Settle ();
	operations.NewProject ();
	Settle ();
	// Frees number 1 while 2 stays taken, so the next project has to fill the gap instead of
	// counting on.
	std::filesystem::remove (projects / "Untitled 1.planora");
	// A name that is taken by something else is skipped, never overwritten.
	std::ofstream (projects / "Untitled 3.planora") << "someone else's";
	operations.NewProject ();
	Settle ();
	// Now 1 and 2 are projects and 3 is the foreign file, so the first free number is 4.
	operations.NewProject ();
	Settle ();

	ASSERT_EQ (dialogs.opened.size (), 4u);
	std::vector<std::string> names;
	for (const auto& opened : dialogs.opened) {
		names.push_back (opened.name.ToUtf8 ());
		EXPECT_EQ (opened.origin, Origin::NewProject);
		EXPECT_TRUE (std::filesystem::is_regular_file (opened.path));
	}
	// Untitled 1 appears twice because it was created, deleted and created again.
	EXPECT_EQ (names, (std::vector<std::string> {"Untitled 1", "Untitled 2", "Untitled 1", "Untitled 4"}));
	EXPECT_EQ (Testing::ReadFile (projects / "Untitled 3.planora"), "someone else's");
	// The list holds Untitled 1 once although it was opened twice: the second opening moved its
	// entry instead of adding another.
	EXPECT_EQ (RecentNames (), (std::vector<std::string> {"Untitled 4", "Untitled 1", "Untitled 2"}));
}

TEST_F (HostProjectOperations, BrowseOpensWhatTheUserChoseAndNothingWhenCancelled)
{
	std::filesystem::create_directories (projects);
	std::filesystem::path chosen = temporary.path / "Elsewhere.planora";
	std::ofstream (chosen) << "{}";
	// One answer for each of the three calls below: a file that exists, a cancelled dialog and a
	// file that is not there.
	dialogs.chosenFiles = {chosen, std::nullopt, temporary.path / "NotThere.planora"};

	operations.BrowseProject ();
	Settle ();
	operations.BrowseProject ();
	Settle ();
	operations.BrowseProject ();
	Settle ();

	// Only the first answer opens something. The cancelled dialog leaves no error either, so the
	// single error below belongs to the missing file.
	ASSERT_EQ (dialogs.opened.size (), 1u);
	EXPECT_EQ (dialogs.opened[0].path, chosen);
	EXPECT_EQ (dialogs.opened[0].origin, Origin::Browsed);
	// The dialog is offered the projects folder as its starting place, even though the chosen file
	// lies elsewhere.
	EXPECT_EQ (dialogs.chooseFolders.front (), projects);
	EXPECT_EQ (dialogs.errors.size (), 1u) << "a chosen file that is gone is reported";
	EXPECT_EQ (RecentNames (), (std::vector<std::string> {"Elsewhere"}));
}

TEST_F (HostProjectOperations, OpensOnlyPathsOfTheRecentList)
{
	std::filesystem::create_directories (projects);
	std::filesystem::path listed = projects / "Listed.planora";
	std::filesystem::path recovery = projects / "Listed (recovery).planora";
	std::filesystem::path unlisted = projects / "Unlisted.planora";
	for (const auto& file : {listed, recovery, unlisted})
		std::ofstream (file) << "{}";
	Host::RecentEntry entry;
	entry.path = listed;
	entry.name = "Listed";
	Host::RecentEntry recoveryEntry;
	recoveryEntry.path = recovery;
	recoveryEntry.name = "Listed (recovery)";
	recoveryEntry.isRecovery = true;
	store.Add ({entry, recoveryEntry});

	// A call naming a path off the list is refused as a whole, before any window.
	try {
		// The listed file comes first on purpose: if paths were checked one at a time while
		// opening, it would already be open when the second was refused.
		operations.OpenExistingProjects (
			{HS::ProjectFile (true, FL::Location (recovery)), HS::ProjectFile (false, FL::Location (unlisted))});
		ADD_FAILURE () << "an unlisted path was accepted";
	} catch (const std::invalid_argument& error) {
		// The message has to name the refused path, so that the caller can tell which of several
		// was at fault.
		EXPECT_NE (std::string (error.what ()).find ("Unlisted.planora"), std::string::npos) << error.what ();
	}
	// Gives an opening that was queued in spite of the refusal the chance to show itself before
	// the lists are found empty.
	Settle ();
	EXPECT_TRUE (dialogs.opened.empty ());
	EXPECT_TRUE (dialogs.errors.empty ());

	// The second path goes through a folder x that does not exist. It still matches the listed
	// entry once "x/.." is folded away, and the project opens under the listed path.
	operations.OpenExistingProjects (
		{HS::ProjectFile (true, FL::Location (recovery)),
		 HS::ProjectFile (false, FL::Location (projects / "x" / ".." / "Listed.planora"))});
	Settle ();
	ASSERT_EQ (dialogs.opened.size (), 2u);
	EXPECT_EQ (dialogs.opened[0].path, recovery);
	EXPECT_TRUE (dialogs.opened[0].isRecovery);
	EXPECT_EQ (dialogs.opened[1].path, listed);
	EXPECT_EQ (dialogs.opened[1].origin, Origin::RecentList);
	EXPECT_TRUE (dialogs.errors.empty ());
	// Opening entries that are already listed adds no duplicates. Listed was opened last and
	// stands in front.
	EXPECT_EQ (RecentNames (), (std::vector<std::string> {"Listed", "Listed (recovery)"}));
}

TEST_F (HostProjectOperations, JoiningAsksAgainUntilTheAnswerIsUsable)
{
	// The first answer fails for its ftp scheme and the second for its blank name. The third is
	// accepted, although its name looks like a path.
	dialogs.sharedAnswers = {Host::SharedProjectRequest {"ftp://server", "Tower"},
							 Host::SharedProjectRequest {"teamserver.example:8443", "  "},
							 Host::SharedProjectRequest {"https://teamserver.example:8443", "../Tower/../../x"}};
	operations.JoinSyncoraProject ();
	Settle ();

	// The dialog is told what was wrong with the previous answer. The first question has nothing
	// to report, the second speaks of the scheme and the third of the name.
	EXPECT_EQ (dialogs.sharedProblems.size (), 3u);
	EXPECT_TRUE (dialogs.sharedProblems[0].empty ());
	EXPECT_FALSE (dialogs.sharedProblems[1].empty ());
	EXPECT_FALSE (dialogs.sharedProblems[2].empty ());
	ASSERT_EQ (dialogs.opened.size (), 1u);
	const Host::OpenedProject& opened = dialogs.opened[0];
	EXPECT_EQ (opened.origin, Origin::SharedProject);
	// The name is shown as it was typed; only the place on disk is derived differently.
	EXPECT_EQ (opened.name, "../Tower/../../x");
	// The local copy stays inside the projects folder whatever the name says.
	auto relative = std::filesystem::relative (opened.path, projects);
	// A path outside the projects folder would give a relative path that begins with "..". Here
	// the first part has to be the Shared folder.
	EXPECT_FALSE (relative.empty ());
	EXPECT_NE (*relative.begin (), "..");
	EXPECT_EQ (relative.begin ()->string (), "Shared");

	// With no answer queued the dialog counts as cancelled, so the number of opened projects stays
	// at one.
	dialogs.sharedAnswers.clear ();
	operations.JoinSyncoraProject ();
	Settle ();
	EXPECT_EQ (dialogs.opened.size (), 1u) << "a cancelled dialog joins nothing";
}

TEST_F (HostProjectOperations, OpeningOptionsAreKeptInThePreferences)
{
	Host::RecentProjectOpeningStrategy strategy;
	EXPECT_FALSE (strategy.GetOption (Option::Legacy));
	EXPECT_FALSE (strategy.GetOption (Option::Archive));
	strategy.SetOption (Option::Archive, true);

	// A second object stands for a later start of the program: it can know the choice only from
	// the stored preferences.
	Host::RecentProjectOpeningStrategy later;
	EXPECT_FALSE (later.GetOption (Option::Legacy));
	EXPECT_TRUE (later.GetOption (Option::Archive));

	// The opener reads the options when it opens a project and passes them on with it, although it
	// was never given a strategy object.
	operations.NewProject ();
	Settle ();
	ASSERT_EQ (dialogs.opened.size (), 1u);
	EXPECT_TRUE (dialogs.opened[0].archiveOption);
	EXPECT_FALSE (dialogs.opened[0].legacyOption);

	// The change is made through one object and read through the other, so a value remembered
	// inside the strategy would be caught here. It also leaves the option switched off for the
	// tests that follow.
	later.SetOption (Option::Archive, false);
	EXPECT_FALSE (strategy.GetOption (Option::Archive));
}

// A damaged preferences file must not swallow later choices: it is put aside and the choice kept;
// when it cannot be put aside the failure reaches the caller (the page's promise rejects).
TEST_F (HostProjectOperations, ADamagedPreferencesFileNeitherBlocksNorHidesAChoice)
{
	// Settings are read from this file by each strategy object, so the damage done here affects
	// them all until the file is replaced or removed.
	const std::filesystem::path& file = KRPref::GetPreferencesFile ();
	ASSERT_FALSE (file.empty ());
	std::filesystem::create_directories (file.parent_path ());
	std::ofstream (file) << "[not closed\n";
	Host::RecentProjectOpeningStrategy strategy;
	EXPECT_NO_THROW (strategy.SetOption (Option::Archive, true));
	// A new object reads the choice back, which shows that it was written to the file and not just
	// accepted.
	EXPECT_TRUE (Host::RecentProjectOpeningStrategy ().GetOption (Option::Archive));

	// The successful change above left a readable file, so it has to be damaged again for the
	// failing case.
	std::ofstream (file) << "[not closed\n";
	FL::Testing::FailPuttingAside (EACCES);
	// An EXPECT does not end the test when it fails, so the two clean-up steps below run in either
	// case.
	EXPECT_THROW (strategy.SetOption (Option::Archive, false), std::runtime_error);
	// Zero switches the simulated failure off. Left on, it would also hit later tests in the same
	// process.
	FL::Testing::FailPuttingAside (0);
	std::filesystem::remove (file);
}

}
