#include "Recent/RecentProjectStore.hpp"

#include "FL/AtomicFile.hpp"
#include "FL/FileContents.hpp"
#include "KR/Assert.hpp"
#include "WB/JsonMembers.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <set>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Host {

namespace {

constexpr int formatVersion = 1;

using Json = nlohmann::json;

std::int64_t ModificationTime (const std::filesystem::path& path)
{
	struct stat status {};
	return ::stat (path.c_str (), &status) == 0 ? static_cast<std::int64_t> (status.st_mtime) : 0;
}

int ClampToInt (std::int64_t value)
{
	return static_cast<int> (std::clamp<std::int64_t> (value, 0, INT_MAX));
}

Json ToJson (const RecentEntry& entry)
{
	Json images = Json::array ();
	for (const auto& image : entry.planImages)
		images.push_back (image.string ());
	Json metadata = Json::array ();
	for (const auto& [key, value] : entry.metadata)
		metadata.push_back (Json::array ({key.ToUtf8 (), value.ToUtf8 ()}));
	return Json {{"path", entry.path.string ()},   {"name", entry.name.ToUtf8 ()},
				 {"type", entry.type.ToUtf8 ()},   {"lastUsed", entry.lastUsed},
				 {"isRecovery", entry.isRecovery}, {"thumbnail", entry.thumbnail.string ()},
				 {"planImages", images},		   {"metadata", metadata}};
}

bool FromJson (const Json& object, RecentEntry& entry)
{
	if (!object.is_object ())
		return false;
	std::filesystem::path path (WB::TextMember (object, "path"));
	if (path.empty () || !path.is_absolute ())
		return false;
	entry.path = RecentProjectStore::Normalized (path);
	entry.name = KR::UniString (WB::TextMember (object, "name"));
	if (entry.name.IsEmpty ())
		entry.name = KR::UniString (path.stem ().string ());
	entry.type = KR::UniString (WB::TextMember (object, "type"));
	auto lastUsed = object.find ("lastUsed");
	entry.lastUsed = lastUsed != object.end () && lastUsed->is_number_integer () ? lastUsed->get<std::int64_t> () : 0;
	auto recovery = object.find ("isRecovery");
	entry.isRecovery = recovery != object.end () && recovery->is_boolean () && recovery->get<bool> ();
	entry.thumbnail = WB::TextMember (object, "thumbnail");
	auto images = object.find ("planImages");
	if (images != object.end () && images->is_array ())
		for (const auto& image : *images)
			if (image.is_string ())
				entry.planImages.emplace_back (image.get<std::string> ());
	auto metadata = object.find ("metadata");
	if (metadata != object.end () && metadata->is_array ())
		for (const auto& pair : *metadata)
			if (pair.is_array () && pair.size () == 2 && pair[0].is_string () && pair[1].is_string ())
				entry.metadata.emplace_back (KR::UniString (pair[0].get<std::string> ()),
											 KR::UniString (pair[1].get<std::string> ()));
	return true;
}

}

RecentProjectStore::RecentProjectStore (const std::filesystem::path& dataFolder, WK::PictureAllowList& pictures) :
	file (dataFolder / "recent-projects.json"), pictures (pictures)
{
	Load ();
}

std::filesystem::path RecentProjectStore::Normalized (const std::filesystem::path& path)
{
	std::error_code error;
	std::filesystem::path absolute = std::filesystem::absolute (path, error);
	return (error ? path : absolute).lexically_normal ();
}

// Held while the list file is read and replaced, so that two hosts at once take turns: each one
// reads what the other wrote before it writes its own change.
class RecentProjectStore::FileLock final {
public:
	explicit FileLock (const std::filesystem::path& file)
	{
		std::filesystem::path lockFile = file;
		lockFile += ".lock";
		descriptor = ::open (lockFile.c_str (), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
		if (descriptor < 0)
			return;
		while (::flock (descriptor, LOCK_EX) != 0 && errno == EINTR) {
		}
	}
	FileLock (const FileLock&) = delete;
	FileLock& operator= (const FileLock&) = delete;
	~FileLock ()
	{
		if (descriptor >= 0)
			::close (descriptor);
	}

private:
	int descriptor = -1;
};

void RecentProjectStore::Load ()
{
	FileLock lock (file);
	// A crash between writing and renaming leaves a temporary file; the stored file still holds
	// the last complete list.
	FL::RemoveStaleTemporaryFiles (FL::Location (file));
	std::error_code error;
	if (!std::filesystem::exists (std::filesystem::symlink_status (file, error))) {
		firstRun = true;
		return;
	}
	ReadStoredList ();
}

bool RecentProjectStore::ReadStoredList ()
{
	std::string text;
	KR::ErrorStatus readStatus = FL::ReadFileContents (FL::Location (file), text);
	if (readStatus.GetErrorCode () == ENOENT) {
		// The file deleted while the host runs: the pins are stored in it and go with the list.
		entries.clear ();
		pins.clear ();
		return true;
	}
	Json document = readStatus.IsOK () ? Json::parse (text, nullptr, false) : Json ();
	auto projects = document.is_object () ? document.find ("projects") : document.end ();
	if (!readStatus.IsOK () || document.is_discarded () || projects == document.end () || !projects->is_array ()) {
		KeepDamagedListAside (readStatus);
		return false;
	}
	entries.clear ();
	for (const auto& object : *projects) {
		RecentEntry entry;
		if (FromJson (object, entry) && !Contains (entry.path) && entries.size () < maxEntries)
			entries.push_back (std::move (entry));
	}
	pins.clear ();
	auto pinned = document.find ("pinned");
	if (pinned != document.end () && pinned->is_array ())
		for (const auto& path : *pinned)
			if (path.is_string ()) {
				std::filesystem::path normalized = Normalized (path.get<std::string> ());
				if (Contains (normalized) && std::find (pins.begin (), pins.end (), normalized) == pins.end ())
					pins.push_back (normalized);
			}
	return true;
}

void RecentProjectStore::KeepDamagedListAside (const KR::ErrorStatus& readStatus)
{
	std::string why = readStatus.IsOK () ? "it is damaged" : readStatus.GetErrorMessage ().ToUtf8 ();
	FL::Location aside;
	KR::ErrorStatus asideStatus = FL::PutAside (FL::Location (file), aside);
	if (asideStatus.IsOK ()) {
		// Kept under a name of its own rather than overwritten by the next change.
		loadStatus = KR::ErrorStatus (EINVAL, KR::UniString ("the recent projects list \"" + file.string () +
															 "\" could not be read (" + why + "); it was kept as \"" +
															 aside.ToDisplayText ().ToUtf8 () + "\""));
	} else {
		// The only copy stays where it is, and nothing is written over it.
		keepsDamagedFile = true;
		loadStatus = KR::ErrorStatus (
			EINVAL, KR::UniString ("the recent projects list \"" + file.string () + "\" could not be read (" + why +
								   ") and could not be put aside (" + asideStatus.GetErrorMessage ().ToUtf8 () +
								   "); changes are not saved"));
	}
	KR_WARNING (loadStatus.GetErrorMessage ());
}

bool RecentProjectStore::Contains (const std::filesystem::path& path) const
{
	std::filesystem::path normalized = Normalized (path);
	return std::any_of (entries.begin (), entries.end (),
						[&] (const RecentEntry& entry) { return entry.path == normalized; });
}

void RecentProjectStore::Enumerate (KR::FunctionRef<void (const HS::RecentProject&)> callback) const
{
	// The page gets the pictures as short URLs that the browser serves from the allow list: the
	// list becomes exactly the pictures of these entries, so removed projects' files leave it.
	std::vector<std::filesystem::path> files;
	for (const RecentEntry& entry : entries) {
		files.push_back (entry.thumbnail);
		files.insert (files.end (), entry.planImages.begin (), entry.planImages.end ());
	}
	std::vector<KR::UniString> urls;
	if (checker != nullptr) {
		// Pictures too are known only from the checks: one that was not looked at yet, or whose
		// folder did not answer, is absent until an answer says it is there.
		std::vector<std::optional<WK::PictureAllowList::CheckedFile>> checked;
		checked.reserve (files.size ());
		for (const std::filesystem::path& file : files) {
			auto known = file.empty () ? availability.end () : availability.find (file);
			if (known != availability.end () && known->second.state == FileProbe::State::Present &&
				known->second.plainFile && !known->second.resolved.empty ())
				checked.emplace_back (WK::PictureAllowList::CheckedFile {known->second.resolved, known->second.device,
																		 known->second.inode});
			else
				checked.emplace_back ();
		}
		urls = pictures.ReplaceChecked (checked);
	} else {
		urls = pictures.Replace (files);
	}
	auto url = urls.begin ();

	for (const RecentEntry& entry : entries) {
		bool exists = false;
		unsigned long long size = 0;
		std::int64_t modified = 0;
		if (checker != nullptr) {
			// Only what the check off the main thread found: a folder that does not answer would
			// block the window. A file not checked yet, or one that did not answer, is not reported
			// missing, so nothing offers to drop it; the listeners hear when the answers come.
			auto known = availability.find (entry.path);
			exists = known == availability.end () || known->second.state != FileProbe::State::Missing;
			if (known != availability.end () && known->second.state == FileProbe::State::Present) {
				size = known->second.size;
				modified = known->second.modified;
			}
		} else {
			std::error_code error;
			exists = std::filesystem::is_regular_file (entry.path, error);
			size = exists ? std::filesystem::file_size (entry.path, error) : 0;
			if (error)
				size = 0;
			if (exists)
				modified = ModificationTime (entry.path);
		}
		// A project saved after it was last opened here was used then.
		std::int64_t date = std::max (entry.lastUsed, modified);
		HS::RecentProject project (entry.name, KR::UniString (entry.path.string ()), entry.type, ClampToInt (date),
								   *url++, size, entry.isRecovery, !exists);
		for (const auto& pair : entry.metadata)
			project.AddMetadata (pair);
		for (std::size_t i = 0; i < entry.planImages.size (); ++i, ++url) {
			if (!url->IsEmpty ())
				project.AddPlanImage (*url);
		}
		callback (project);
	}
}

void RecentProjectStore::RecordUse (RecentEntry entry)
{
	entry.path = Normalized (entry.path);
	Change ([this, &entry] (std::vector<RecentEntry>& list) {
		auto found = std::find_if (list.begin (), list.end (),
								   [&] (const RecentEntry& known) { return known.path == entry.path; });
		if (found != list.end ()) {
			if (entry.metadata.empty ())
				entry.metadata = std::move (found->metadata);
			if (entry.planImages.empty ())
				entry.planImages = std::move (found->planImages);
			if (entry.thumbnail.empty ())
				entry.thumbnail = std::move (found->thumbnail);
			if (entry.type.IsEmpty ())
				entry.type = std::move (found->type);
			list.erase (found);
		}
		list.insert (list.begin (), std::move (entry));
		TrimToMaximum (list);
		return true;
	});
}

void RecentProjectStore::TrimToMaximum (std::vector<RecentEntry>& list)
{
	// A pin keeps a project on the list.
	for (std::size_t i = list.size (); i > 0 && list.size () > maxEntries; --i)
		if (std::find (pins.begin (), pins.end (), list[i - 1].path) == pins.end ())
			list.erase (list.begin () + static_cast<std::ptrdiff_t> (i - 1));
	if (list.size () > maxEntries)
		list.resize (maxEntries);
	std::erase_if (pins, [&] (const std::filesystem::path& pin) {
		return std::none_of (list.begin (), list.end (), [&] (const RecentEntry& entry) { return entry.path == pin; });
	});
}

void RecentProjectStore::Add (std::vector<RecentEntry> newEntries)
{
	for (RecentEntry& entry : newEntries)
		entry.path = Normalized (entry.path);
	Change ([&newEntries] (std::vector<RecentEntry>& list) {
		for (RecentEntry& entry : newEntries) {
			bool known = std::any_of (list.begin (), list.end (),
									  [&] (const RecentEntry& other) { return other.path == entry.path; });
			if (!known && list.size () < maxEntries)
				list.push_back (std::move (entry));
		}
		return true;
	});
}

bool RecentProjectStore::Remove (const std::filesystem::path& path)
{
	std::filesystem::path normalized = Normalized (path);
	return Change ([this, &normalized] (std::vector<RecentEntry>& list) {
		auto found = std::find_if (list.begin (), list.end (),
								   [&] (const RecentEntry& entry) { return entry.path == normalized; });
		if (found == list.end ())
			return false;
		RemovedEntry memory {*found, static_cast<std::size_t> (found - list.begin ()), {}, {}, std::nullopt};
		if (found != list.begin ())
			memory.before = std::prev (found)->path;
		if (std::next (found) != list.end ())
			memory.after = std::next (found)->path;
		auto pin = std::find (pins.begin (), pins.end (), normalized);
		if (pin != pins.end ()) {
			memory.pinIndex = static_cast<std::size_t> (pin - pins.begin ());
			pins.erase (pin);
		}
		list.erase (found);
		removed.push_back (std::move (memory));
		if (removed.size () > maxRemembered)
			removed.erase (removed.begin ());
		return true;
	});
}

void RecentProjectStore::Restore (const std::vector<std::filesystem::path>& paths)
{
	std::set<std::filesystem::path> wanted;
	for (const auto& path : paths)
		wanted.insert (Normalized (path));
	Change ([this, &wanted] (std::vector<RecentEntry>& list) {
		auto At = [&] (const std::filesystem::path& path) {
			return std::find_if (list.begin (), list.end (),
								 [&] (const RecentEntry& entry) { return !path.empty () && entry.path == path; });
		};
		bool restored = false;
		// Undoing the removals in reverse order puts every entry back at its own place.
		for (std::size_t i = removed.size (); i > 0; --i) {
			RemovedEntry& memory = removed[i - 1];
			if (wanted.count (memory.entry.path) == 0)
				continue;
			if (At (memory.entry.path) == list.end ()) {
				std::size_t index = std::min (memory.index, list.size ());
				if (memory.index == 0)
					index = 0;
				else if (auto before = At (memory.before); before != list.end ())
					index = static_cast<std::size_t> (before - list.begin ()) + 1;
				else if (auto after = At (memory.after); after != list.end ())
					index = static_cast<std::size_t> (after - list.begin ());
				if (memory.pinIndex.has_value ())
					pins.insert (pins.begin () +
									 static_cast<std::ptrdiff_t> (std::min (*memory.pinIndex, pins.size ())),
								 memory.entry.path);
				list.insert (list.begin () + static_cast<std::ptrdiff_t> (index), std::move (memory.entry));
				restored = true;
			}
			wanted.erase (memory.entry.path);
			removed.erase (removed.begin () + static_cast<std::ptrdiff_t> (i - 1));
		}
		if (restored)
			TrimToMaximum (list);
		return restored;
	});
}

bool RecentProjectStore::SetPinned (const std::filesystem::path& path, bool pinned)
{
	return SetPinned (std::vector<std::filesystem::path> {path}, pinned);
}

bool RecentProjectStore::SetPinned (const std::vector<std::filesystem::path>& paths, bool pinned)
{
	std::vector<std::filesystem::path> normalized;
	normalized.reserve (paths.size ());
	for (const auto& path : paths)
		normalized.push_back (Normalized (path));
	return Change ([this, &normalized, pinned] (std::vector<RecentEntry>& list) {
		bool changed = false;
		for (const std::filesystem::path& path : normalized) {
			auto pin = std::find (pins.begin (), pins.end (), path);
			bool listed =
				std::any_of (list.begin (), list.end (), [&] (const RecentEntry& entry) { return entry.path == path; });
			if (pinned == (pin != pins.end ()) || (pinned && !listed))
				continue;
			if (pinned)
				pins.push_back (path);
			else
				pins.erase (pin);
			changed = true;
		}
		return changed;
	});
}

void RecentProjectStore::AttachChecker (std::unique_ptr<AvailabilityChecker> newChecker)
{
	checker = std::move (newChecker);
	availability.clear ();
	lastCheck = {};
	CheckAvailability ();
}

void RecentProjectStore::CheckAvailability (std::chrono::milliseconds maxAge)
{
	if (checker == nullptr)
		return;
	if (checker->IsRunning ()) {
		checkPending = true;
		return;
	}
	auto now = std::chrono::steady_clock::now ();
	if (lastCheck != std::chrono::steady_clock::time_point {} && now - lastCheck < maxAge)
		return;
	std::vector<std::filesystem::path> paths;
	for (const RecentEntry& entry : entries)
		paths.push_back (entry.path);
	// The pictures after the projects: the list's marks come first.
	for (const RecentEntry& entry : entries) {
		if (!entry.thumbnail.empty ())
			paths.push_back (entry.thumbnail);
		for (const auto& image : entry.planImages)
			if (!image.empty ())
				paths.push_back (image);
	}
	lastCheck = now;
	checkPending = false;
	checker->Start (std::move (paths), [this] (const AvailabilityChecker::Results& results) {
		// Sizes and dates count too: the list shows them from these answers.
		auto Same = [] (const FileProbe& a, const FileProbe& b) {
			return a.state == b.state && a.size == b.size && a.modified == b.modified && a.resolved == b.resolved &&
				   a.plainFile == b.plainFile && a.device == b.device && a.inode == b.inode;
		};
		bool differs = results.size () != availability.size ();
		for (const auto& [path, probe] : results) {
			auto known = availability.find (path);
			differs = differs || known == availability.end () || !Same (known->second, probe);
		}
		availability = results;
		if (differs)
			NotifyListeners ();
		if (checkPending)
			CheckAvailability (std::chrono::milliseconds (0));
	});
}

void RecentProjectStore::AddListener (const KR::Guid& listenerId, const ChangeCallback& callback)
{
	listeners.Add (listenerId, callback);
}

void RecentProjectStore::RemoveListener (const KR::Guid& listenerId)
{
	listeners.Remove (listenerId);
}

bool RecentProjectStore::Change (const std::function<bool (std::vector<RecentEntry>&)>& apply)
{
	bool changed = false;
	changeStatus = KR::ErrorStatus ();
	{
		FileLock lock (file);
		// Another host may have changed the list since: the change goes onto what is stored now.
		if (!keepsDamagedFile)
			ReadStoredList ();
		std::vector<RecentEntry> before = entries;
		std::vector<std::filesystem::path> pinsBefore = pins;
		std::vector<RemovedEntry> removedBefore = removed;
		changed = apply (entries);
		if (changed)
			Save ();
		// (A damaged list that is kept in place is never written over; the session alone keeps the
		// change, as the user was told when the list was read.)
		if (changed && !saveStatus.IsOK () && !keepsDamagedFile) {
			// Not stored, so not done: the list stays what is stored, and the caller hears why.
			changeStatus = saveStatus;
			entries = std::move (before);
			pins = std::move (pinsBefore);
			removed = std::move (removedBefore);
			return false;
		}
	}
	if (changed) {
		firstRun = false;
		// The files are looked at again, so that a project just added gets its size and date.
		lastCheck = {};
		NotifyListeners ();
		CheckAvailability (std::chrono::milliseconds (0));
	}
	return changed;
}

void RecentProjectStore::Save ()
{
	if (keepsDamagedFile) {
		saveStatus =
			KR::ErrorStatus (EPERM, KR::UniString ("the recent projects list is not saved: \"" + file.string () +
												   "\" holds a damaged list that could not be put aside"));
		KR_WARNING (saveStatus.GetErrorMessage ());
		return;
	}
	Json projects = Json::array ();
	for (const RecentEntry& entry : entries)
		projects.push_back (ToJson (entry));
	Json pinned = Json::array ();
	for (const auto& pin : pins)
		pinned.push_back (pin.string ());
	Json document {{"version", formatVersion}, {"projects", projects}, {"pinned", pinned}};
	saveStatus = FL::WriteFileAtomically (FL::Location (file),
										  document.dump (1, '\t', false, Json::error_handler_t::replace) + "\n");
	if (!saveStatus.IsOK ())
		KR_WARNING (saveStatus.GetErrorMessage ());
}

void RecentProjectStore::NotifyListeners ()
{
	listeners.ForEach ([] (const KR::Guid& id, const ChangeCallback& callback) { callback (id); });
}

}
