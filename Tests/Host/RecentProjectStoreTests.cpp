/*
 * Runs the stored recent list against real files in a temporary folder, through damage, deletion,
 * a second store on the same folder and listeners. Tests often change one store and then open
 * another on the same folder, so that what they compare has passed through the file and not just
 * through memory. Failures and leftovers are staged by writing into the data folder directly or by
 * switching on a failure while a store opens. The listing helpers copy what a store enumerates
 * into plain values that can be compared afterwards.
 */
#include "Host/HostTestSupport.hpp"

#include "FL/AtomicFile.hpp"
#include "FL/Testing.hpp"
#include "Recent/DemoProjectSeeder.hpp"
#include "Recent/RecentProjectManager.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Support/FileContents.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using HostTesting::FilesIn;
using HostTesting::TemporaryFolder;

// A copy of what one enumerated project tells, kept so that tests can look at it after the
// enumeration is over. Dates and sizes stay texts, as the project gives them, and the plan images
// are only counted.
struct Listed {
	std::string name;
	std::string path;
	std::string date;
	std::string size;
	std::string thumbnail;
	bool isRecovery;
	bool isMissing;
	std::vector<std::string> metadata;
	std::size_t planImages;
};

std::vector<Listed> List (const Host::RecentProjectStore& store)
{
	std::vector<Listed> result;
	store.Enumerate ([&] (const HS::RecentProject& project) {
		Listed item {project.Name ().ToUtf8 (),
					 project.Path ().ToUtf8 (),
					 project.LastUsedDate ().ToUtf8 (),
					 project.Size ().ToUtf8 (),
					 project.Thumbnail ().ToUtf8 (),
					 project.IsRecovery (),
					 project.IsMissing (),
					 {},
					 0};
		project.EnumerateMetadata ([&] (const HS::RecentProject::Metadata& pair) {
			item.metadata.push_back (pair.first.ToUtf8 () + "=" + pair.second.ToUtf8 ());
		});
		project.EnumeratePlanImages ([&] (const KR::UniString&) { ++item.planImages; });
		result.push_back (item);
	});
	return result;
}

// Takes a const reference so that a test can pass a store made on the spot: Names
// (Host::RecentProjectStore (data)) reads the file afresh, and that store lives until the
// statement ends.
std::vector<std::string> Names (const Host::RecentProjectStore& store)
{
	std::vector<std::string> names;
	for (const Listed& item : List (store))
		names.push_back (item.name);
	return names;
}

// Many entries share the default time of 1000. The order the tests expect comes from the order of
// the RecordUse calls, not from these times.
Host::RecentEntry Entry (const std::filesystem::path& path, const char* name, std::int64_t lastUsed = 1000)
{
	Host::RecentEntry entry;
	entry.path = path;
	entry.name = name;
	entry.type = "Planora project";
	entry.lastUsed = lastUsed;
	return entry;
}

using Testing::ReadFile;

// The folders are made first because an output stream does not create them. The stream is a
// temporary, so it is flushed and closed when the statement ends, before anything reads the file.
void WriteFile (const std::filesystem::path& file, const std::string& content)
{
	std::filesystem::create_directories (file.parent_path ());
	std::ofstream (file, std::ios::binary) << content;
}

class HostRecentProjectStore : public testing::Test {
protected:
	// Has to stay the first member: the two paths below are built from it, and members are
	// initialised in the order they are declared.
	TemporaryFolder temporary;
	std::filesystem::path data = temporary.path / "data";
	std::filesystem::path projects = temporary.path / "projects";
};

TEST_F (HostRecentProjectStore, ACrashBetweenWritingAndRenamingLeavesTheLastCompleteList)
{
	{
		// The inner scope ends this store before the test touches its folder.
		Host::RecentProjectStore store (data);
		store.RecordUse (Entry (projects / "A.planora", "A"));
		store.RecordUse (Entry (projects / "B.planora", "B"));
	}
	std::filesystem::path file = data / "recent-projects.json";
	std::string complete = ReadFile (file);

	// The next write got as far as half of its temporary file when the process died.
	std::string next = complete;
	// Makes the unfinished list differ from the stored one, so that reading it by mistake would
	// show. If the name were not in the file, find would give npos and replace would throw.
	next.replace (next.find ("\"B\""), 3, "\"C\"");
	std::filesystem::path stale = data / (file.filename ().string () + ".Xy12Zq");
	WriteFile (stale, next.substr (0, next.size () / 2));

	Host::RecentProjectStore reopened (data);
	EXPECT_TRUE (reopened.GetLoadStatus ().IsOK ());
	EXPECT_FALSE (reopened.IsFirstRun ());
	EXPECT_EQ (Names (reopened), (std::vector<std::string> {"B", "A"}));
	// Opening the store is enough to clear the leftover away; no change has been made yet.
	EXPECT_FALSE (std::filesystem::exists (stale));

	reopened.RecordUse (Entry (projects / "C.planora", "C"));
	// Finishing a save leaves the list and its lock file, and no temporary file beside them.
	EXPECT_EQ (FilesIn (data), (std::vector<std::string> {"recent-projects.json", "recent-projects.json.lock"}));
	EXPECT_EQ (Names (Host::RecentProjectStore (data)), (std::vector<std::string> {"C", "B", "A"}));
}

// The copies of damaged lists, oldest first.
std::vector<std::string> KeptCopies (const std::filesystem::path& data)
{
	std::vector<std::string> copies;
	// The copies come in the order in which FilesIn gives their names, and it is their contents
	// that are returned.
	for (const std::string& name : FilesIn (data))
		if (name.starts_with ("recent-projects.json.broken-"))
			copies.push_back (ReadFile (data / name));
	return copies;
}

TEST_F (HostRecentProjectStore, EveryBrokenListIsKeptAsideAndNeverOverwritten)
{
	std::filesystem::path file = data / "recent-projects.json";
	// The first text is cut off inside a key and is no JSON at all. The second is valid JSON, but
	// an array where the list is expected to be an object. Both have to count as damaged.
	const std::string broken[] = {"{\"version\":1,\"projects\":[{\"path\":\"/x/A.planora\",\"na", "[]"};
	for (const std::string& text : broken) {
		// Both rounds use the same folder, so this replaces the good list the first round saved,
		// and the second copy has to find a name that leaves the first one alone.
		WriteFile (file, text);
		Host::RecentProjectStore store (data);
		EXPECT_FALSE (store.GetLoadStatus ().IsOK ());
		EXPECT_FALSE (store.IsFirstRun ()) << "a damaged list must not be replaced by the demo projects";
		EXPECT_TRUE (store.GetEntries ().empty ());
		store.RecordUse (Entry (projects / "N.planora", "N"));
		EXPECT_TRUE (store.GetSaveStatus ().IsOK ());
		EXPECT_TRUE (nlohmann::json::accept (ReadFile (file)));
	}
	EXPECT_EQ (KeptCopies (data), (std::vector<std::string> {broken[0], broken[1]}));
}

TEST_F (HostRecentProjectStore, ABrokenListThatCannotBePutAsideIsReportedAndNeverWrittenOver)
{
	std::filesystem::path file = data / "recent-projects.json";
	WriteFile (file, "{\"projects\": 5}");
	// The failure is switched on only while the store opens. The save further down is refused
	// after it was reset, so the store itself must remember that the damaged file is still in
	// place.
	FL::Testing::FailPuttingAside (EACCES);
	Host::RecentProjectStore store (data);
	FL::Testing::FailPuttingAside (0);
	std::string message = store.GetLoadStatus ().GetErrorMessage ().ToUtf8 ();
	EXPECT_NE (message.find ("could not be put aside"), std::string::npos) << message;
	// The message must not claim a copy that was never made.
	EXPECT_EQ (message.find ("kept as"), std::string::npos) << message;

	store.RecordUse (Entry (projects / "N.planora", "N"));
	EXPECT_FALSE (store.GetSaveStatus ().IsOK ());
	EXPECT_EQ (ReadFile (file), "{\"projects\": 5}");
	EXPECT_EQ (Names (store), std::vector<std::string> {"N"}) << "the session still shows what the user did";
}

// A folder, or a file that cannot be read, where a stored list should be: reported, put aside,
// and the host starts with an empty list instead of stopping.
TEST_F (HostRecentProjectStore, AListThatCannotBeReadIsHandledLikeADamagedOne)
{
	std::filesystem::path file = data / "recent-projects.json";
	// The folder is not empty, so neither a plain remove nor renaming a file onto it would get it
	// out of the way. The save below can work only once the folder has been moved.
	std::filesystem::create_directories (file / "inside");
	Host::RecentProjectStore store (data);
	EXPECT_FALSE (store.GetLoadStatus ().IsOK ());
	EXPECT_TRUE (store.GetEntries ().empty ());
	store.RecordUse (Entry (projects / "N.planora", "N"));
	EXPECT_TRUE (store.GetSaveStatus ().IsOK ()) << store.GetSaveStatus ().GetErrorMessage ().ToUtf8 ();
	EXPECT_EQ (Names (Host::RecentProjectStore (data)), std::vector<std::string> {"N"});
}

// Two hosts of one user at once: each change goes onto what the other one stored.
TEST_F (HostRecentProjectStore, TwoStoresOfOneFolderKeepEachOthersChanges)
{
	// Both stores are opened before the first change, so neither has loaded anything of the
	// other's. The second can keep One, and the first can keep Two, only by taking in the file
	// again before writing.
	Host::RecentProjectStore first (data);
	Host::RecentProjectStore second (data);
	first.RecordUse (Entry (projects / "One.planora", "One"));
	second.RecordUse (Entry (projects / "Two.planora", "Two"));
	first.RecordUse (Entry (projects / "Three.planora", "Three"));
	EXPECT_EQ (Names (Host::RecentProjectStore (data)), (std::vector<std::string> {"Three", "Two", "One"}));
	// The second store has not seen Three when it removes One. Writing back just what it remembers
	// would lose Three.
	second.Remove (projects / "One.planora");
	EXPECT_EQ (Names (Host::RecentProjectStore (data)), (std::vector<std::string> {"Three", "Two"}));
}

// The file deleted while the host runs takes the whole list with it, pins included: a project
// used again later comes back unpinned.
TEST_F (HostRecentProjectStore, PinsGoWithTheListWhenItsFileIsDeleted)
{
	Host::RecentProjectStore store (data);
	store.RecordUse (Entry (projects / "A.planora", "A"));
	// An assertion, because without a pin made here the empty pins further down would prove
	// nothing.
	ASSERT_TRUE (store.SetPinned (projects / "A.planora", true));
	std::filesystem::remove (store.GetFile ());

	// The store still remembers A and its pin at this point; the missing file has to win over that
	// memory.
	store.RecordUse (Entry (projects / "A.planora", "A"));
	EXPECT_TRUE (store.GetPins ().empty ());
	nlohmann::json document = nlohmann::json::parse (ReadFile (store.GetFile ()));
	// The key has to be there with an empty array. A missing one would read as null here and fail
	// the comparison.
	EXPECT_EQ (document["pinned"], nlohmann::json::array ());
	EXPECT_EQ (Names (Host::RecentProjectStore (data)), (std::vector<std::string> {"A"}));
}

TEST_F (HostRecentProjectStore, ListsSizesDatesAndMissingMarksFromTheFiles)
{
	std::filesystem::path present = projects / "Present.planora";
	WriteFile (present, std::string (1234, 'x'));
	// Sets access and modification time to 5000 seconds, later than the last use at 3000 recorded
	// below. The listed date is then 5000, while the project without a file keeps its recorded
	// 7000.
	struct timespec times[2] = {{5000, 0}, {5000, 0}};
	ASSERT_EQ (::utimensat (AT_FDCWD, present.c_str (), times, 0), 0);
	WriteFile (data / "thumb.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");

	// Declared before the store that is given it, so that it is destroyed after the store.
	WK::PictureAllowList pictures;
	Host::RecentProjectStore store (data, pictures);
	Host::RecentEntry missing = Entry (projects / "Gone.planora", "Gone", 7000);
	missing.metadata = {{"Client", "City"}};
	store.RecordUse (missing);
	Host::RecentEntry used = Entry (present, "Present", 3000);
	used.thumbnail = data / "thumb.svg";
	used.planImages = {data / "thumb.svg", data / "no-such-image.svg"};
	store.RecordUse (used);

	std::vector<Listed> listed = List (store);
	ASSERT_EQ (listed.size (), 2u);
	EXPECT_EQ (listed[0].name, "Present");
	EXPECT_EQ (listed[0].size, "1234");
	EXPECT_EQ (listed[0].date, "5000") << "saved after its last use: the file's time counts";
	EXPECT_FALSE (listed[0].isMissing);
	EXPECT_TRUE (listed[0].thumbnail.starts_with ("homescreen-image:")) << listed[0].thumbnail;
	EXPECT_EQ (listed[0].planImages, 1u) << "an image file that is gone is left out";
	// An answer with status 200 carries an open descriptor, which the test has to close itself.
	WK::PictureAllowList::Answer picture = pictures.Open (listed[0].thumbnail);
	EXPECT_EQ (picture.status, 200);
	EXPECT_EQ (picture.mimeType, "image/svg+xml");
	::close (picture.descriptor);
	EXPECT_EQ (pictures.GetSize (), 1u) << "the thumbnail and the plan image are one file";
	EXPECT_EQ (listed[1].size, "0");
	EXPECT_EQ (listed[1].date, "7000");
	EXPECT_TRUE (listed[1].isMissing);

	// Using a project again moves it up and keeps what the list knew of it.
	store.RecordUse (Entry (projects / "sub" / ".." / "Gone.planora", "Gone", 9000));
	// The path went through "sub/..", and the list still has two entries, so it was matched with
	// the stored one. The new entry brought no metadata, and "Client=City" is what the list
	// already knew.
	listed = List (store);
	ASSERT_EQ (listed.size (), 2u);
	EXPECT_EQ (listed[0].name, "Gone");
	EXPECT_EQ (listed[0].metadata, (std::vector<std::string> {"Client=City"}));

	// A project taken off the list takes its pictures off the browser's list.
	std::string thumbnail = listed[1].thumbnail;
	ASSERT_TRUE (store.Remove (present));
	// The result is not needed: the pictures are looked up only after the shortened list has been
	// enumerated once more.
	List (store);
	EXPECT_EQ (pictures.Open (thumbnail).status, 404);
	EXPECT_EQ (pictures.GetSize (), 0u);
}

TEST_F (HostRecentProjectStore, TellsEveryListenerWithItsOwnIdAfterEachChange)
{
	Host::RecentProjectStore store (data);
	// Held by pointer so that the test can end this manager while the store and the other manager
	// go on.
	auto manager = std::make_unique<Host::RecentProjectManager> (store);
	Host::RecentProjectManager other (store);
	KR::Guid first = KR::Guid::Generate ();
	KR::Guid second = KR::Guid::Generate ();
	KR::Guid third = KR::Guid::Generate ();
	std::vector<std::pair<KR::Guid, KR::Guid>> calls; // (listener, Guid received)
	std::vector<std::string> namesSeen;
	manager->RegisterChangeCallback (first, [&] (const KR::Guid& id) {
		calls.emplace_back (first, id);
		// The file already holds the change when the listener hears of it.
		namesSeen = Names (Host::RecentProjectStore (data));
	});
	manager->RegisterChangeCallback (second, [&] (const KR::Guid& id) { calls.emplace_back (second, id); });
	other.RegisterChangeCallback (third, [&] (const KR::Guid& id) { calls.emplace_back (third, id); });

	store.RecordUse (Entry (projects / "A.planora", "A"));
	EXPECT_EQ (calls.size (), 3u);
	// Listeners may be called in any order; what counts is that each one receives the Guid it
	// registered with.
	for (const auto& [listener, received] : calls)
		EXPECT_EQ (listener, received);
	EXPECT_EQ (namesSeen, (std::vector<std::string> {"A"}));

	calls.clear ();
	manager->UnregisterChangeCallback (second);
	other.RemoveRecentProject (FL::Location (projects / "A.planora"));
	// The removal went through the other manager, yet the first manager's remaining listener hears
	// of it as well: first and third make two calls.
	EXPECT_EQ (calls.size (), 2u);
	EXPECT_TRUE (Names (store).empty ());

	calls.clear ();
	EXPECT_FALSE (store.Remove (projects / "A.planora")) << "removing what is not listed is no change";
	EXPECT_TRUE (calls.empty ());

	// A manager that goes takes its listeners with it.
	manager.reset ();
	store.RecordUse (Entry (projects / "B.planora", "B"));
	// An assertion, since the next line reads the first call.
	ASSERT_EQ (calls.size (), 1u);
	EXPECT_EQ (calls[0].first, third);
}

TEST_F (HostRecentProjectStore, AListenerRemovedDuringANotificationIsNotCalled)
{
	Host::RecentProjectStore store (data);
	Host::RecentProjectManager manager (store);
	KR::Guid first = KR::Guid::Generate ();
	KR::Guid second = KR::Guid::Generate ();
	int calls = 0;
	// Whichever runs first removes both.
	auto callback = [&] (const KR::Guid&) {
		++calls;
		manager.UnregisterChangeCallback (first);
		manager.UnregisterChangeCallback (second);
	};
	// Both registrations use the same callback and count into the same variable, so the total is 1
	// whichever of them runs first. It would be 2 if the notification still called a listener that
	// had just been removed.
	manager.RegisterChangeCallback (first, callback);
	manager.RegisterChangeCallback (second, callback);
	store.RecordUse (Entry (projects / "A.planora", "A"));
	EXPECT_EQ (calls, 1);
}

TEST_F (HostRecentProjectStore, TheFirstRunIsSeededWithDemoProjects)
{
	{
		// This store ends with the inner scope, so the checks that follow see the demo projects as
		// they were read back from the file.
		Host::RecentProjectStore store (data);
		ASSERT_TRUE (store.IsFirstRun ());
		Host::SeedDemoProjects (store, projects, data / "Images");
		EXPECT_FALSE (store.IsFirstRun ());
	}
	Host::RecentProjectStore store (data);
	EXPECT_FALSE (store.IsFirstRun ());
	std::vector<Listed> listed = List (store);
	ASSERT_GE (listed.size (), 4u);
	int recovery = 0, missing = 0, withImages = 0;
	for (const Listed& item : listed) {
		// The marks are true or false and add up as 1 or 0, which turns the sums into counts.
		recovery += item.isRecovery;
		missing += item.isMissing;
		withImages += item.planImages > 0;
		EXPECT_FALSE (item.metadata.empty ()) << item.name;
		EXPECT_TRUE (item.thumbnail.starts_with ("homescreen-image:")) << item.name;
		// A project whose file is missing is listed with the size "0", so only the others can be
		// expected to have one.
		if (!item.isMissing) {
			EXPECT_NE (item.size, "0") << item.name;
		}
	}
	EXPECT_EQ (recovery, 1);
	EXPECT_EQ (missing, 1);
	EXPECT_GE (withImages, 2);
}

}
