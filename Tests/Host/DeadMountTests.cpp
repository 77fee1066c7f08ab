/*
 * Measures whether the host stays responsive when a recent project lies on a share that never
 * answers. The fixture mounts such a share, saves one dead and one local project in a store on
 * disk, and StartHost builds the store, opener and manager that read it back. LongestStall runs an
 * action and then the main loop, and returns the longest gap during which the loop could not run.
 * The tests compare that gap with a fixed bound, then look at what the listing, the dialogs and
 * the reveal callback reported once the checks had given up.
 */
#include "Host/DeadMount.hpp"
#include "Host/HostTestSupport.hpp"

#include "Model/ProjectFile.hpp"
#include "Model/RecentProject.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Projects/ProjectOperations.hpp"
#include "Recent/AvailabilityChecker.hpp"
#include "Recent/RecentProjectManager.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Services/FileManager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using HostTesting::RecordingProjectDialogs;
using HostTesting::RunMainLoopUntil;
using HostTesting::TemporaryFolder;

// The bound on a stall is far above the 5 ms tick of LongestStall, so ordinary scheduling delays
// do not fail a test, while one blocking look at the share does.
constexpr auto answersWithin = 100ms;
// The checks give a look that does not come back this long before they call it unreachable.
constexpr auto checksGiveUpAfter = Host::AvailabilityChecker::defaultTimeOut;

// The longest time the main loop did not answer: while `work` ran, then over `after`.
std::chrono::milliseconds LongestStall (const std::function<void ()>& work, std::chrono::milliseconds after)
{
	// Holds the moment of the last sign of life and the widest gap seen so far. A gap of 5, 7 and
	// then 140 ms leaves `longest` at 140 ms.
	struct Ticks {
		std::chrono::steady_clock::time_point last;
		std::chrono::steady_clock::duration longest {};
	} ticks;
	auto Tick = [] (Ticks& t) {
		auto now = std::chrono::steady_clock::now ();
		t.longest = std::max (t.longest, now - t.last);
		t.last = now;
	};
	// The clock starts before `work`, so time that `work` itself blocks counts as a stall, just
	// like a blocked main loop afterwards.
	ticks.last = std::chrono::steady_clock::now ();
	work ();
	Tick (ticks);
	// While the loop is free this fires about every 5 ms. A source that blocks the loop delays the
	// next tick, and the delay shows up as the gap.
	guint ticker = g_timeout_add (
		5,
		[] (gpointer data) -> gboolean {
			auto* t = static_cast<Ticks*> (data);
			auto now = std::chrono::steady_clock::now ();
			t->longest = std::max (t->longest, now - t->last);
			t->last = now;
			return G_SOURCE_CONTINUE;
		},
		&ticks);
	HostTesting::RunMainLoopFor (after);
	// The timer holds a pointer to the local `ticks`, so it has to go before the function returns.
	// The last Tick then counts the stretch since the final timer call.
	g_source_remove (ticker);
	Tick (ticks);
	return std::chrono::duration_cast<std::chrono::milliseconds> (ticks.longest);
}

// Keyed by name, and emplace keeps the first of two equal names. A size of 2 therefore shows that
// both differently named projects were listed.
std::map<std::string, HS::RecentProject> Listing (HS::IRecentProjectManager& manager)
{
	std::map<std::string, HS::RecentProject> listed;
	manager.EnumerateRecentProjects (
		[&] (const HS::RecentProject& project) { listed.emplace (project.Name ().ToUtf8 (), project); });
	return listed;
}

// A recent project and its picture on a share that never answers, beside a local one.
class HostDeadMount : public testing::Test {
protected:
	void SetUp () override
	{
		// Skipping here also skips the test body, so a machine without FUSE reports a skip and not
		// a failure.
		if (!share.WhyNot ().empty ())
			GTEST_SKIP () << "no dead mount: " << share.WhyNot ();
		std::filesystem::create_directories (projects);
		std::ofstream (projects / "Local.planora") << "project";
		std::ofstream (projects / "Local.png") << "PNG";
		Host::RecentEntry local;
		local.path = projects / "Local.planora";
		local.name = "Local";
		local.thumbnail = projects / "Local.png";
		Host::RecentEntry dead;
		dead.path = share.Path () / "Office" / "Tower.planora";
		dead.name = "Tower";
		dead.thumbnail = share.Path () / "Office" / "Tower.png";
		dead.planImages = {share.Path () / "Office" / "Plan.svg"};
		// A temporary store saves the entries under `data`, and the store made later in StartHost
		// loads them from there, as after a restart.
		Host::RecentProjectStore (data).Add ({dead, local});
	}

	// The store as the host makes it at start.
	void StartHost ()
	{
		// The opener and the manager are built from the store, so it has to exist first.
		store.emplace (data);
		store->AttachChecker (std::make_unique<Host::AvailabilityChecker> ());
		opener.emplace (*store, dialogs);
		manager.emplace (*store, &desktop);
	}

	// The order of these members matters. `share` and the paths are derived from `temporary`, and
	// destruction runs backwards: the dead mount is taken down before the folder around it is
	// removed, as otherwise the removal would walk into the mount and hang.
	TemporaryFolder temporary;
	HostTesting::DeadMount share {temporary.path / "share"};
	std::filesystem::path data = temporary.path / "data";
	std::filesystem::path projects = temporary.path / "projects";
	std::filesystem::path deadProject = share.Path () / "Office" / "Tower.planora";
	RecordingProjectDialogs dialogs;
	std::vector<std::string> notReachable;
	Host::RecentActionsDesktop desktop {[this] (const std::filesystem::path& file) {
											Host::ShowInFileManager (
												file, {}, [this, file] { notReachable.push_back (file.string ()); });
										},
										[] (const std::string&) {}};
	std::optional<Host::RecentProjectStore> store;
	std::optional<Host::ProjectOpener> opener;
	std::optional<Host::RecentProjectManager> manager;
};

TEST_F (HostDeadMount, StartAndListingAnswerAtOnceAndTheDeadPicturesAreAbsent)
{
	std::map<std::string, HS::RecentProject> first;
	// The loop runs half a second past the time-out of the checks, so the moment they give up is
	// measured too.
	auto stall = LongestStall (
		[&] {
			StartHost ();
			first = Listing (*manager);
		},
		checksGiveUpAfter + 500ms);
	std::cout << "start and first listing: the main loop's longest stall was " << stall.count () << " ms\n";
	EXPECT_LT (stall, answersWithin);
	ASSERT_EQ (first.size (), 2u);

	std::map<std::string, HS::RecentProject> later;
	// By now the checks have given up on the share, so this listing shows the settled result.
	stall = LongestStall ([&] { later = Listing (*manager); }, 200ms);
	std::cout << "a later listing: " << stall.count () << " ms\n";
	EXPECT_LT (stall, answersWithin);
	ASSERT_EQ (later.size (), 2u);
	EXPECT_TRUE (later.at ("Tower").Thumbnail ().IsEmpty ());
	int planImages = 0;
	later.at ("Tower").EnumeratePlanImages ([&] (const KR::UniString&) { ++planImages; });
	EXPECT_EQ (planImages, 0);
	EXPECT_FALSE (later.at ("Tower").IsMissing ()) << "a share that does not answer is not a deleted project";
	EXPECT_FALSE (later.at ("Local").Thumbnail ().IsEmpty ()) << "the local picture is shown";
}

TEST_F (HostDeadMount, RevealingAndOpeningAnswerAtOnceAndSayNotReachable)
{
	StartHost ();
	Host::ProjectOperations operations (*opener, projects);
	auto stall = LongestStall (
		[&] {
			manager->ShowInFileManager (FL::Location (deadProject));
			operations.OpenExistingProjects ({HS::ProjectFile (false, FL::Location (deadProject))});
		},
		checksGiveUpAfter + 500ms);
	std::cout << "reveal and open: the main loop's longest stall was " << stall.count () << " ms\n";
	EXPECT_LT (stall, answersWithin);
	// Both reports arrive through the main loop, so they are awaited with a generous limit.
	// Promptness was already measured by the stall above.
	ASSERT_TRUE (RunMainLoopUntil ([&] { return !dialogs.errors.empty () && !notReachable.empty (); }, 10s));
	EXPECT_NE (dialogs.errors.front ().find ("not reachable"), std::string::npos) << dialogs.errors.front ();
	EXPECT_TRUE (dialogs.opened.empty ());
	EXPECT_EQ (notReachable, std::vector<std::string> {deadProject.string ()});
}

}
