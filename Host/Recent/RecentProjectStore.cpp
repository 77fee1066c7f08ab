#include "Recent/RecentProjectStore.hpp"

#include <algorithm>
#include <climits>

#include <sys/stat.h>

namespace Host {

namespace {

std::int64_t ModificationTime (const std::filesystem::path& path)
{
	struct stat status {};
	return ::stat (path.c_str (), &status) == 0 ? static_cast<std::int64_t> (status.st_mtime) : 0;
}

int ClampToInt (std::int64_t value)
{
	return static_cast<int> (std::clamp<std::int64_t> (value, 0, INT_MAX));
}

}

RecentProjectStore::RecentProjectStore (const std::filesystem::path& dataFolder, WK::PictureAllowList& pictures) :
	listFile (dataFolder / "recent-projects.json"), pictures (pictures)
{
	Load ();
}

void RecentProjectStore::Load ()
{
	RecentListFile::Lock lock (listFile);
	listFile.RemoveStaleTemporaryFiles ();
	if (!listFile.Exists ()) {
		firstRun = true;
		return;
	}
	if (KR::ErrorStatus status = listFile.Read (list); !status.IsOK ())
		loadStatus = status;
}

bool RecentProjectStore::Contains (const std::filesystem::path& path) const
{
	return list.Contains (RecentList::Normalized (path));
}

void RecentProjectStore::Enumerate (KR::FunctionRef<void (const HS::RecentProject&)> callback) const
{
	// The page gets the pictures as short URLs that the browser serves from the allow list: the
	// list becomes exactly the pictures of these entries, so removed projects' files leave it.
	std::vector<std::filesystem::path> files;
	for (const RecentEntry& entry : list.GetEntries ()) {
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

	for (const RecentEntry& entry : list.GetEntries ()) {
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
	entry.path = RecentList::Normalized (entry.path);
	Change ([&entry] (RecentList& edited) {
		edited.RecordUse (std::move (entry));
		return true;
	});
}

void RecentProjectStore::Add (std::vector<RecentEntry> newEntries)
{
	for (RecentEntry& entry : newEntries)
		entry.path = RecentList::Normalized (entry.path);
	Change ([&newEntries] (RecentList& edited) {
		edited.Add (std::move (newEntries));
		return true;
	});
}

bool RecentProjectStore::Remove (const std::filesystem::path& path)
{
	std::filesystem::path normalized = RecentList::Normalized (path);
	return Change ([&normalized] (RecentList& edited) { return edited.Remove (normalized); });
}

void RecentProjectStore::Restore (const std::vector<std::filesystem::path>& paths)
{
	std::vector<std::filesystem::path> normalized;
	normalized.reserve (paths.size ());
	for (const auto& path : paths)
		normalized.push_back (RecentList::Normalized (path));
	Change ([&normalized] (RecentList& edited) { return edited.Restore (normalized); });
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
		normalized.push_back (RecentList::Normalized (path));
	return Change ([&normalized, pinned] (RecentList& edited) { return edited.SetPinned (normalized, pinned); });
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
	for (const RecentEntry& entry : list.GetEntries ())
		paths.push_back (entry.path);
	// The pictures after the projects: the list's marks come first.
	for (const RecentEntry& entry : list.GetEntries ()) {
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

bool RecentProjectStore::Change (const std::function<bool (RecentList&)>& edit)
{
	bool changed = false;
	changeStatus = KR::ErrorStatus ();
	{
		RecentListFile::Lock lock (listFile);
		// Another host may have changed the list since: the change goes onto what is stored now.
		// (A damaged list that is kept in place is never read again nor written over; the session
		// alone keeps the change, as the user was told when the list was read.)
		if (!listFile.KeepsDamagedFile ())
			if (KR::ErrorStatus status = listFile.Read (list); !status.IsOK ())
				loadStatus = status;
		RecentList before = list;
		changed = edit (list);
		if (changed)
			saveStatus = listFile.Write (list);
		if (changed && !saveStatus.IsOK () && !listFile.KeepsDamagedFile ()) {
			// Not stored, so not done: the list stays what is stored, and the caller hears why.
			changeStatus = saveStatus;
			list = std::move (before);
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

void RecentProjectStore::NotifyListeners ()
{
	listeners.ForEach ([] (const KR::Guid& id, const ChangeCallback& callback) { callback (id); });
}

}
