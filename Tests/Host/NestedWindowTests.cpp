#include "Host/HostTestSupport.hpp"
#include "WebApp/ExtensionPage.hpp"

#include "Projects/ProjectOpener.hpp"
#include "Projects/ProjectOperations.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "WebApp/ProjectOperationsExtension.hpp"

#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using HostTesting::FilesIn;
using HostTesting::RunMainLoopUntil;
using HostTesting::TemporaryFolder;

// Dialogs that stay open like the desktop's modal ones: each runs the main loop until the user
// (the test) closes it, so whatever the loop delivers meanwhile runs inside it.
class ModalDialogs final : public Host::IProjectDialogs {
public:
	std::optional<std::filesystem::path> ChooseProjectFile (const std::filesystem::path&) override
	{
		Modal ();
		return std::nullopt;
	}
	std::optional<Host::SharedProjectRequest> AskForSharedProject (const KR::UniString&) override
	{
		Modal ();
		return std::nullopt;
	}
	void ShowOpenedProject (const Host::OpenedProject&) override { Modal (); }
	void ShowError (const KR::UniString&) override { Modal (); }

	int shown = 0;
	int open = 0;
	int mostOpen = 0;

private:
	void Modal ()
	{
		++shown;
		mostOpen = std::max (mostOpen, ++open);
		// The user reads it for a few turns of the loop; deep nesting is cut off before the stack is.
		for (int turn = 0; turn < 20 && open < 64; ++turn)
			g_main_context_iteration (nullptr, FALSE);
		--open;
	}
};

// Calls from the page arrive one by one from the main loop, as the engine delivers them.
class HostNestedWindows : public testing::Test {
protected:
	void CallMany (const char* name, const std::string& arguments, int count)
	{
		calls.clear ();
		replies.clear ();
		for (int i = 0; i < count; ++i)
			calls.push_back ([this, name, arguments] { replies.push_back (page.CallFromPage (name, arguments)); });
		for (auto& call : calls)
			g_idle_add_full (
				G_PRIORITY_DEFAULT,
				[] (gpointer data) -> gboolean {
					(*static_cast<std::function<void ()>*> (data)) ();
					return G_SOURCE_REMOVE;
				},
				&call, nullptr);
		ASSERT_TRUE (RunMainLoopUntil (
			[&] { return replies.size () == calls.size () && dialogs.open == 0 && !opener.IsOpening (); }));
		HostTesting::RunMainLoopFor (std::chrono::milliseconds (50));
	}

	int Rejected () const
	{
		return static_cast<int> (std::count_if (replies.begin (), replies.end (),
												[] (const WB::ScriptCallReply& r) { return !r.resolved; }));
	}

	TemporaryFolder temporary;
	std::filesystem::path projects = temporary.path / "Projects";
	Host::RecentProjectStore store {temporary.path / "data"};
	ModalDialogs dialogs;
	Host::ProjectOpener opener {store, dialogs};
	Host::ProjectOperations operations {opener, projects};
	HS::Testing::ExtensionPage page {std::make_unique<HS::ProjectOperationsExtension> (operations)};
	std::vector<std::function<void ()>> calls;
	std::vector<WB::ScriptCallReply> replies;
};

TEST_F (HostNestedWindows, ManyOpensOfAnUnlistedPathShowOneWindowAndTheRestAreRefused)
{
	CallMany ("openExistingProject", R"([[{"path": "/etc/passwd", "isRecovery": 0}]])", 400);
	EXPECT_LE (dialogs.mostOpen, 1);
	EXPECT_LE (dialogs.shown, 1);
	EXPECT_GE (Rejected (), 399);
}

TEST_F (HostNestedWindows, ManyNewProjectCallsCreateAtMostOneProject)
{
	CallMany ("newProject", "[]", 30);
	EXPECT_EQ (dialogs.mostOpen, 1);
	EXPECT_LE (FilesIn (projects).size (), 1u);
	EXPECT_GE (Rejected (), 29);
}

TEST_F (HostNestedWindows, ACallAfterTheWindowClosedIsServed)
{
	CallMany ("openProject", "[]", 1);
	CallMany ("openProject", "[]", 1);
	EXPECT_EQ (dialogs.shown, 2);
	EXPECT_EQ (Rejected (), 0);
}

}
