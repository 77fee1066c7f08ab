/*
 * Exercises the recent list with its pins, removals, undo and file checks, mostly by changing a
 * store and then reading both that store and a second one opened on the same folder. The second
 * store shows what really reached the disk. File checks run through a checker attached to the
 * store, which looks at files away from the main thread and delivers its answers through the main
 * loop, so the tests turn the loop until a change is announced. Two helpers create conditions that
 * are hard to meet by chance: a look at a file that never returns and a disk with no room left.
 */
#include "Host/HostTestSupport.hpp"

#include "Recent/AvailabilityChecker.hpp"
#include "Recent/RecentProjectManager.hpp"
#include "Recent/RecentProjectStore.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using HostTesting::FilesIn;
using HostTesting::RunMainLoopUntil;
using HostTesting::TemporaryFolder;
using State = Host::FileProbe::State;
using Availability = HS::IRecentActions::Availability;

// Builds an entry whose last use is 1000 and whose metadata repeats the name. Tests rely on both:
// the date shows whether a file's own time has replaced it, the metadata whether an entry came
// back with its data.
Host::RecentEntry Entry (const std::filesystem::path& path, const char* name)
{
	Host::RecentEntry entry;
	entry.path = path;
	entry.name = name;
	entry.type = "Planora project";
	entry.lastUsed = 1000;
	entry.metadata = {{"Client", name}};
	return entry;
}

// Names in list order, so a comparison also checks the place of each entry.
std::vector<std::string> Names (const Host::RecentProjectStore& store)
{
	std::vector<std::string> names;
	for (const auto& entry : store.GetEntries ())
		names.push_back (entry.name.ToUtf8 ());
	return names;
}

// Pins are stored as paths; the stem turns "C.planora" into "C". The order is that of pinning, not
// that of the list.
std::vector<std::string> Pins (const Host::RecentProjectStore& store)
{
	std::vector<std::string> names;
	for (const auto& pin : store.GetPins ())
		names.push_back (pin.stem ().string ());
	return names;
}

// Writes seven bytes, the size that the probe and the list are later expected to report.
void Touch (const std::filesystem::path& file)
{
	std::filesystem::create_directories (file.parent_path ());
	std::ofstream (file, std::ios::binary) << "project";
}

// A probe whose look at a "share" path blocks until the test ends, like a dead network mount.
struct BlockingFileSystem {
	// The mutex guards both the flag and the count, because the probe runs on other threads than
	// the test.
	struct Gate {
		std::mutex mutex;
		std::condition_variable opened;
		bool open = false;
		int blocked = 0;
	};
	// Shared with each probe handed out, since a thread that is still stuck may outlive this
	// object and needs the gate to wake up.
	std::shared_ptr<Gate> gate = std::make_shared<Gate> ();

	// Opens the gate and wakes each waiting thread, so none stays stuck after the test. The tests
	// declare this object before the checker or its store, so it is destroyed after them: a
	// checker that waited for its threads on destruction would hang.
	~BlockingFileSystem ()
	{
		std::lock_guard lock (gate->mutex);
		gate->open = true;
		gate->opened.notify_all ();
	}

	Host::AvailabilityChecker::Probe Probe () const
	{
		// Captures the gate by value and not this object, for the same reason of lifetime.
		return [gate = gate] (const std::filesystem::path& path) {
			// Only paths with a folder named share block. Others, such as the files of the
			// temporary folder, are looked at for real.
			if (path.string ().find ("/share/") != std::string::npos) {
				std::unique_lock lock (gate->mutex);
				++gate->blocked;
				// Waiting releases the mutex, so further looks can be counted and the destructor
				// can get in to open the gate. Once it is open, later looks pass straight through.
				gate->opened.wait (lock, [&] { return gate->open; });
			}
			return Host::AvailabilityChecker::ProbeFile (path);
		};
	}
};

class HostRecentActions : public testing::Test {
protected:
	TemporaryFolder temporary;
	std::filesystem::path data = temporary.path / "data";
	std::filesystem::path projects = temporary.path / "projects";
	// The two actions record their argument instead of touching the desktop. They use the vectors
	// declared below, which works because they are called only after the fixture is complete.
	Host::RecentActionsDesktop desktop {[this] (const std::filesystem::path& file) { shown.push_back (file); },
										[this] (const std::string& text) { copied.push_back (text); }};
	std::vector<std::filesystem::path> shown;
	std::vector<std::string> copied;
};

TEST_F (HostRecentActions, PinsAreStoredWithTheListInOneAtomicWriteAndLeaveWithTheirProject)
{
	{
		// The inner scope destroys this store before the file is read directly, so the test sees
		// what a finished run leaves behind.
		Host::RecentProjectStore store (data);
		store.Add ({Entry (projects / "A.planora", "A"), Entry (projects / "B.planora", "B"),
					Entry (projects / "C.planora", "C")});
		EXPECT_TRUE (store.SetPinned (projects / "C.planora", true));
		EXPECT_TRUE (store.SetPinned (projects / "A.planora", true));
		// The result tells whether something changed: pinning a pinned project and pinning an
		// unlisted one both give false.
		EXPECT_FALSE (store.SetPinned (projects / "A.planora", true));
		EXPECT_FALSE (store.SetPinned (projects / "unknown.planora", true));
		// The list and its lock file, no temporary file left.
		EXPECT_EQ (FilesIn (data), (std::vector<std::string> {"recent-projects.json", "recent-projects.json.lock"}));
	}
	std::filesystem::path file = data / "recent-projects.json";
	std::ifstream stream (file, std::ios::binary);
	// Two pins and three projects in one document: both are replaced together by a single write
	// and cannot drift apart.
	auto document = nlohmann::json::parse (stream);
	EXPECT_EQ (document["pinned"].size (), 2u);
	EXPECT_EQ (document["projects"].size (), 3u);

	// A crash while the next change was written leaves the last complete list, pins included.
	std::ofstream (data / (file.filename ().string () + ".Qw12er"), std::ios::binary) << "{\"pinned\": [";
	Host::RecentProjectStore reopened (data);
	// The half-written neighbour is ignored. C stands before A because it was pinned first,
	// although A comes first in the list.
	EXPECT_EQ (Pins (reopened), (std::vector<std::string> {"C", "A"}));

	// Removing a project takes its pin along, both in the open store and in what a new one reads.
	EXPECT_TRUE (reopened.Remove (projects / "C.planora"));
	EXPECT_EQ (Pins (reopened), (std::vector<std::string> {"A"}));
	EXPECT_EQ (Pins (Host::RecentProjectStore (data)), (std::vector<std::string> {"A"}));
}

// A small file system of its own, filled up: a full disk. Mounting needs root.
class FullDisk final {
public:
	// Tries to mount a small file system over the folder. Without root, or when mounting fails,
	// the object still exists but IsMounted () is false and the test has to skip.
	explicit FullDisk (const std::filesystem::path& folder) : folder (folder)
	{
		std::filesystem::create_directories (folder);
		if (::geteuid () != 0 || ::mount ("tmpfs", folder.c_str (), "tmpfs", 0, "size=256k") != 0)
			return;
		mounted = true;
	}
	~FullDisk ()
	{
		// A lazy unmount succeeds even if a file in there is still open. It has to happen before
		// the temporary folder is cleared away, which holds because the disk is local to the test
		// and the folder belongs to the fixture.
		if (mounted)
			::umount2 (folder.c_str (), MNT_DETACH);
	}
	// A copy would unmount the same folder a second time.
	FullDisk (const FullDisk&) = delete;
	FullDisk& operator= (const FullDisk&) = delete;

	bool IsMounted () const { return mounted; }
	// Writes one file until the file system has no room left.
	void Fill () const
	{
		int fd = ::open ((folder / "filler").c_str (), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
		std::string block (4096, 'x');
		// Whole blocks fill the disk quickly until a write fails; a partly written block still
		// counts as progress.
		while (fd >= 0 && ::write (fd, block.data (), block.size ()) > 0) {
		}
		// Single bytes then use up what was too small for a block, so that even a short write by
		// the store finds no room.
		for (char byte = 'x'; fd >= 0 && ::write (fd, &byte, 1) > 0;) {
		}
		if (fd >= 0)
			::close (fd);
	}

private:
	std::filesystem::path folder;
	bool mounted = false;
};

// Pinning a selection is one change: the page reloads once, however many projects it holds.
TEST_F (HostRecentActions, PinsASelectionInOneChange)
{
	Host::RecentProjectStore store (data);
	store.Add ({Entry (projects / "A.planora", "A"), Entry (projects / "B.planora", "B"),
				Entry (projects / "C.planora", "C")});
	// Counts notifications, not projects, which is what tells one change from several.
	int changes = 0;
	store.AddListener (KR::Guid::Generate (), [&] (const KR::Guid&) { ++changes; });
	Host::RecentProjectManager manager (store, &desktop);

	// The unknown path in the middle is left out without stopping the ones around it.
	manager.SetProjectsPinned ({FL::Location (projects / "C.planora"), FL::Location (projects / "unknown.planora"),
								FL::Location (projects / "A.planora")},
							   true);
	EXPECT_EQ (changes, 1);
	EXPECT_EQ (Pins (Host::RecentProjectStore (data)), (std::vector<std::string> {"C", "A"}));
	// Both are pinned already, so nothing changes and no listener is called: the count stays at 1.
	EXPECT_FALSE (store.SetPinned ({projects / "A.planora", projects / "C.planora"}, true));
	EXPECT_EQ (changes, 1);
	// B was never pinned, but A was, so the selection as a whole is still a change and is
	// announced once.
	manager.SetProjectsPinned ({FL::Location (projects / "A.planora"), FL::Location (projects / "B.planora")}, false);
	EXPECT_EQ (changes, 2);
	EXPECT_EQ (Pins (Host::RecentProjectStore (data)), (std::vector<std::string> {"C"}));
}

TEST_F (HostRecentActions, AChangeThatCannotBeStoredFailsAndIsNotShown)
{
	// Mounted over the data folder before the store opens it, so the store's files lie on the
	// small disk from the start.
	FullDisk disk (data);
	if (!disk.IsMounted ())
		GTEST_SKIP () << "a full disk needs a small tmpfs, which only root can mount";
	Host::RecentProjectStore store (data);
	store.Add ({Entry (projects / "A.planora", "A"), Entry (projects / "B.planora", "B")});
	ASSERT_TRUE (store.SetPinned (projects / "B.planora", true));
	// Done while there is still room, so that a removal is on hand for Restore to undo once the
	// disk is full.
	store.Remove (projects / "B.planora");
	Host::RecentProjectManager manager (store, &desktop);
	disk.Fill ();

	// The failure has to reach the caller as an exception for each kind of change: pinning,
	// removing and restoring.
	EXPECT_THROW (manager.SetProjectPinned (FL::Location (projects / "A.planora"), true), std::runtime_error);
	EXPECT_THROW (manager.RemoveRecentProject (FL::Location (projects / "A.planora")), std::runtime_error);
	EXPECT_THROW (manager.RestoreRecentProjects ({FL::Location (projects / "B.planora")}), std::runtime_error);
	// What the page is shown next is what is stored.
	EXPECT_EQ (Names (store), std::vector<std::string> {"A"});
	EXPECT_TRUE (Pins (store).empty ());
	// A second store reads the disk itself. It has to agree with the open one, which shows that
	// the failed changes were taken back in memory and left the file intact.
	Host::RecentProjectStore reread (data);
	EXPECT_EQ (Names (reread), std::vector<std::string> {"A"});
	EXPECT_TRUE (Pins (reread).empty ());

	// With room again the same changes are stored.
	std::filesystem::remove (data / "filler");
	manager.SetProjectPinned (FL::Location (projects / "A.planora"), true);
	manager.RestoreRecentProjects ({FL::Location (projects / "B.planora")});
	EXPECT_EQ (Names (Host::RecentProjectStore (data)), (std::vector<std::string> {"A", "B"}));
	// A was pinned while B was gone. B was the first pin when it was removed, so it returns in
	// front of A and not at the end.
	EXPECT_EQ (Pins (Host::RecentProjectStore (data)), (std::vector<std::string> {"B", "A"})) << "B back at its place";
}

TEST_F (HostRecentActions, RestoreUndoesRemovalsAtTheirPlacesWithTheirDataAndPins)
{
	Host::RecentProjectStore store (data);
	store.Add ({Entry (projects / "A.planora", "A"), Entry (projects / "B.planora", "B"),
				Entry (projects / "C.planora", "C"), Entry (projects / "D.planora", "D")});
	// Pinned in the opposite order of the list, so that the order of pins and the order of entries
	// can be told apart.
	store.SetPinned (projects / "D.planora", true);
	store.SetPinned (projects / "B.planora", true);
	// Removed one by one, so each removal sees a different list: B leaves A, C, D, then D leaves
	// A, C, and last A leaves only C.
	store.Remove (projects / "B.planora");
	store.Remove (projects / "D.planora");
	store.Remove (projects / "A.planora");
	EXPECT_EQ (Names (store), (std::vector<std::string> {"C"}));

	// Only what was asked for comes back; the other removal stays.
	store.Restore ({projects / "D.planora", projects / "B.planora", projects / "never-listed.planora"});
	// B returns before C and D after it, although D was named first in the call: the places come
	// from the removals, not from the request. The path that was never listed is ignored.
	EXPECT_EQ (Names (store), (std::vector<std::string> {"B", "C", "D"}));
	EXPECT_EQ (Pins (store), (std::vector<std::string> {"D", "B"}));
	// The entry itself was kept with the removal, so its metadata returns too and not just its
	// path.
	EXPECT_EQ (store.GetEntries ()[0].metadata.at (0).second, "B");
	store.Restore ({projects / "A.planora"});
	EXPECT_EQ (Names (store), (std::vector<std::string> {"A", "B", "C", "D"}));
	EXPECT_EQ (Names (Host::RecentProjectStore (data)), (std::vector<std::string> {"A", "B", "C", "D"}));

	// A second undo of the same removal does nothing.
	store.Restore ({projects / "A.planora"});
	// A is listed again and its removal is used up, so a repeated undo must not add it twice.
	EXPECT_EQ (store.GetEntries ().size (), 4u);
}

TEST_F (HostRecentActions, TellsMissingFromUnreachableFilesOnTheFileSystem)
{
	Touch (projects / "here.planora");
	std::filesystem::create_directories (projects / "empty");
	struct Case {
		std::filesystem::path path;
		State state;
	};
	// A file is missing when the place it should be in can be looked at, even if its own folder
	// was deleted. Below /media and /run/media an absent volume means that nothing can be said
	// about the file, so it is unreachable.
	const Case cases[] = {
		{projects / "here.planora", State::Present},
		{projects / "gone.planora", State::Missing},
		{projects / "deleted-folder" / "gone.planora", State::Missing},
		{projects / "empty", State::Missing}, // not a project file
		{"/media/hs-no-such-volume/Office/gone.planora", State::Unreachable},
		{"/run/media/someone/HS-NO-SUCH-DRIVE/gone.planora", State::Unreachable},
	};
	for (const Case& c : cases)
		EXPECT_EQ (Host::AvailabilityChecker::ProbeFile (c.path).state, c.state) << c.path;
	EXPECT_EQ (Host::AvailabilityChecker::ProbeFile (projects / "here.planora").size, 7u);
}

TEST_F (HostRecentActions, AFolderThatDoesNotAnswerIsUnreachableAfterItsTimeOutAndNeverBlocksTheList)
{
	BlockingFileSystem fileSystem;
	Touch (projects / "here.planora");
	Host::RecentProjectStore store (data);
	// The dead path stands between the two others, so the right answer for Gone shows that a stuck
	// look does not hold up the files after it.
	store.Add ({Entry (projects / "here.planora", "Here"), Entry ("/net/share/office/dead.planora", "Dead"),
				Entry (projects / "gone.planora", "Gone")});
	Host::RecentProjectManager manager (store, &desktop);
	int changes = 0;
	manager.RegisterChangeCallback (KR::Guid::Generate (), [&] (const KR::Guid&) { ++changes; });

	// The clock starts before the checker is attached, so time spent on attaching counts as well.
	auto start = std::chrono::steady_clock::now ();
	store.AttachChecker (
		std::make_unique<Host::AvailabilityChecker> (fileSystem.Probe (), std::chrono::milliseconds (200)));
	std::vector<std::pair<std::string, Availability>> unavailable;
	// Asks the way the page does, through the manager's actions, and starts from an empty list so
	// that answers of an earlier call do not add up.
	auto ask = [&] {
		unavailable.clear ();
		manager.GetRecentActions ()->EnumerateUnavailableProjects (
			[&] (const KR::UniString& path, Availability availability) {
				unavailable.emplace_back (std::filesystem::path (path.ToUtf8 ()).stem ().string (), availability);
			});
	};
	ask ();
	// The limit lies below the time-out of 200 ms, so a call that waited for the dead folder would
	// exceed it.
	EXPECT_LT (std::chrono::steady_clock::now () - start, std::chrono::milliseconds (150));
	EXPECT_TRUE (unavailable.empty ()); // no answers yet, and the caller did not wait for them

	// The answers are delivered by the main loop, so nothing arrives until the test turns it. Five
	// seconds only bound a failing run.
	ASSERT_TRUE (RunMainLoopUntil ([&] { return changes > 0; }, std::chrono::seconds (5)));
	// The change is announced no earlier than the time-out, since until then the dead path may
	// still answer.
	EXPECT_GE (std::chrono::steady_clock::now () - start, std::chrono::milliseconds (200));
	ask ();
	// A project that is present is not reported at all, so only two of the three entries appear.
	EXPECT_EQ (unavailable, (std::vector<std::pair<std::string, Availability>> {{"dead", Availability::Unreachable},
																				{"gone", Availability::Missing}}));
	EXPECT_GE (fileSystem.gate->blocked, 1);

	// The list is built without looking at the dead folder again: unreachable is not missing.
	std::vector<std::pair<std::string, bool>> missing;
	start = std::chrono::steady_clock::now ();
	store.Enumerate ([&] (const HS::RecentProject& project) {
		missing.emplace_back (project.Name ().ToUtf8 (), project.IsMissing ());
	});
	EXPECT_LT (std::chrono::steady_clock::now () - start, std::chrono::milliseconds (150));
	// Only Gone is marked missing. The page can thus keep showing a project whose folder is merely
	// out of reach.
	EXPECT_EQ (missing, (std::vector<std::pair<std::string, bool>> {{"Here", false}, {"Dead", false}, {"Gone", true}}));

	// Answers that did not change tell nobody.
	ask ();
	// The count is taken after asking again, and the second round is expected to find the same
	// states as the first.
	int before = changes;
	ASSERT_TRUE (RunMainLoopUntil ([&] { return !store.GetAvailability ().empty (); }));
	EXPECT_EQ (changes, before);
}

// Checks repeat while the page is open; a folder that never answers must not take another thread
// each time, so a path is looked at again only once its earlier look has come back.
TEST_F (HostRecentActions, ADeadFolderIsNotAskedAgainWhileItsFirstLookHangs)
{
	BlockingFileSystem fileSystem;
	Touch (projects / "here.planora");
	const std::filesystem::path dead = "/net/share/office/dead.planora";
	Host::AvailabilityChecker checker (fileSystem.Probe (), std::chrono::milliseconds (100));
	// One checker is used throughout, because it is the one that has to remember which look is
	// still under way.
	for (int check = 0; check < 3; ++check) {
		std::optional<Host::AvailabilityChecker::Results> results;
		// Start () has to accept each round even though the look from the first one never came
		// back. The callback writes to a local variable, so the round waits for it before going
		// on.
		ASSERT_TRUE (checker.Start ({dead, projects / "here.planora"},
									[&] (const Host::AvailabilityChecker::Results& answer) { results = answer; }));
		ASSERT_TRUE (RunMainLoopUntil ([&] { return results.has_value (); }, std::chrono::seconds (5)));
		// The dead path times out in each round, and the file beside it is still answered each
		// time.
		EXPECT_EQ (results->at (dead).state, Host::FileProbe::State::Unreachable) << check;
		EXPECT_EQ (results->at (projects / "here.planora").state, Host::FileProbe::State::Present) << check;
	}
	// The lock is released before the file system helper is destroyed, whose destructor takes the
	// same mutex.
	std::lock_guard lock (fileSystem.gate->mutex);
	// Three checks but one blocked look: the second and third reported the path as unreachable
	// without starting another thread on it.
	EXPECT_EQ (fileSystem.gate->blocked, 1);
}

TEST_F (HostRecentActions, TheFirstListingReturnsAtOnceWhileTheCheckBlocksAndTheAnswersFollow)
{
	BlockingFileSystem fileSystem;
	Touch (projects / "here.planora");
	// Sets access and modification time to 5000 seconds, apart from the stored last use of 1000,
	// so the list shows which of the two it is using.
	struct timespec times[2] = {{5000, 0}, {5000, 0}};
	ASSERT_EQ (::utimensat (AT_FDCWD, (projects / "here.planora").c_str (), times, 0), 0);
	Host::RecentProjectStore store (data);
	store.Add ({Entry ("/net/share/office/dead.planora", "Dead"), Entry (projects / "here.planora", "Here"),
				Entry (projects / "gone.planora", "Gone")});
	Host::RecentProjectManager manager (store, &desktop);
	int changes = 0;
	manager.RegisterChangeCallback (KR::Guid::Generate (), [&] (const KR::Guid&) { ++changes; });
	// Every look at a file is recorded with the thread that made it.
	auto mainThread = std::this_thread::get_id ();
	// Shared and atomic, because probes on other threads may touch it, even after this test has
	// returned.
	auto looksOnMainThread = std::make_shared<std::atomic<int>> (0);
	Host::AvailabilityChecker::Probe blocking = fileSystem.Probe ();
	// Captures by value for the same reason: a probe must not refer to locals of the test. The
	// count goes up before the look itself, so a look that blocks is recorded too.
	store.AttachChecker (std::make_unique<Host::AvailabilityChecker> (
		[=] (const std::filesystem::path& path) {
			if (std::this_thread::get_id () == mainThread)
				++*looksOnMainThread;
			return blocking (path);
		},
		std::chrono::milliseconds (300)));

	struct Item {
		std::string name;
		std::string size;
		std::string date;
		bool isMissing;
		bool operator== (const Item&) const = default;
	};
	// Reads the list through the manager, as a page would, and copies each project into a value
	// that can be compared as a whole.
	auto list = [&] {
		std::vector<Item> items;
		manager.EnumerateRecentProjects ([&] (const HS::RecentProject& project) {
			items.push_back ({project.Name ().ToUtf8 (), project.Size ().ToUtf8 (), project.LastUsedDate ().ToUtf8 (),
							  project.IsMissing ()});
		});
		return items;
	};
	// The check is stuck on the first file; the list does not wait for it and claims nothing yet.
	auto start = std::chrono::steady_clock::now ();
	std::vector<Item> first = list ();
	EXPECT_LT (std::chrono::steady_clock::now () - start, std::chrono::milliseconds (150));
	// Before the first answer each entry shows size 0, its stored date and "not missing", even
	// Gone, which has no file.
	EXPECT_EQ (first, (std::vector<Item> {
						  {"Dead", "0", "1000", false}, {"Here", "0", "1000", false}, {"Gone", "0", "1000", false}}));

	// Once the check answers, the listeners hear of it and the list reports what it found.
	ASSERT_TRUE (RunMainLoopUntil ([&] { return changes > 0; }, std::chrono::seconds (5)));
	// Here takes the size of 7 bytes and the time 5000 from its file. Dead keeps its stored values
	// because nothing was learned about it, and Gone is now marked missing.
	EXPECT_EQ (list (), (std::vector<Item> {
							{"Dead", "0", "1000", false}, {"Here", "7", "5000", false}, {"Gone", "0", "1000", true}}));
	EXPECT_GE (fileSystem.gate->blocked, 1);
	// Not one look came from the main thread, not even for the files that answer at once.
	EXPECT_EQ (*looksOnMainThread, 0);
}

TEST_F (HostRecentActions, OffersItsActionsOnlyWithDesktopActionsAndOnlyForListedProjects)
{
	Host::RecentProjectStore store (data);
	store.Add ({Entry (projects / "A.planora", "A")});
	// A manager built without desktop actions offers none of the others either, and a caller has
	// to expect null here.
	EXPECT_EQ (Host::RecentProjectManager (store).GetRecentActions (), nullptr);

	Host::RecentProjectManager manager (store, &desktop);
	HS::IRecentActions* actions = manager.GetRecentActions ();
	ASSERT_NE (actions, nullptr);
	actions->ShowInFileManager (FL::Location (projects / "A.planora"));
	// A path that is not in the list is ignored without an error, so a page cannot use these
	// actions on just any file.
	actions->ShowInFileManager (FL::Location (std::filesystem::path ("/etc/passwd")));
	// The detour through "sub/.." is folded away before the list is searched, and the listed form
	// of the path is what gets copied.
	actions->CopyPathToClipboard (FL::Location (projects / "sub" / ".." / "A.planora"));
	actions->CopyPathToClipboard (FL::Location (std::filesystem::path ("/etc/passwd")));
	EXPECT_EQ (shown, (std::vector<std::filesystem::path> {projects / "A.planora"}));
	EXPECT_EQ (copied, (std::vector<std::string> {(projects / "A.planora").string ()}));

	// Pinning through the actions and reading the pins back work on the same store as the manager
	// itself.
	actions->SetProjectPinned (FL::Location (projects / "A.planora"), true);
	std::vector<std::string> pinned;
	actions->EnumeratePinnedProjects ([&] (const KR::UniString& path) { pinned.push_back (path.ToUtf8 ()); });
	EXPECT_EQ (pinned, (std::vector<std::string> {(projects / "A.planora").string ()}));
	// Removal through the manager and undo through the actions belong together: the pin set above
	// goes and returns with the project.
	manager.RemoveRecentProject (FL::Location (projects / "A.planora"));
	actions->RestoreRecentProjects ({FL::Location (projects / "A.planora")});
	EXPECT_EQ (Pins (store), (std::vector<std::string> {"A"}));
}

}
