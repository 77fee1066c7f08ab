#pragma once

#include "KR/ErrorStatus.hpp"
#include "KR/FunctionRef.hpp"
#include "KR/Guid.hpp"
#include "Model/RecentProject.hpp"
#include "Recent/AvailabilityChecker.hpp"
#include "Recent/RecentEntry.hpp"
#include "Recent/RecentList.hpp"
#include "Recent/RecentListFile.hpp"
#include "Services/ListenerMap.hpp"
#include "WK/PictureAllowList.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Host {

// The host's recent-project list: one JSON file in the data folder. Every change is applied to
// the list as stored at that moment and written back atomically, under a lock that other hosts
// of the same user take too, with change listeners that are told after each one. Shared by every recent
// project manager and project operations object the host hands to the module.
class RecentProjectStore final {
public:
	using ChangeCallback = std::function<void (const KR::Guid&)>;

	// The pictures of the listed entries are put on `pictures`, which the page's browser serves.
	explicit RecentProjectStore (const std::filesystem::path& dataFolder,
								 WK::PictureAllowList& pictures = WK::PictureAllowList::Shared ());
	RecentProjectStore (const RecentProjectStore&) = delete;
	RecentProjectStore& operator= (const RecentProjectStore&) = delete;

	// True when no list was stored yet: the host seeds the demo projects then.
	bool IsFirstRun () const { return firstRun; }
	// Why the stored list could not be read (it is then kept aside as "<file>.broken-<time>").
	const KR::ErrorStatus& GetLoadStatus () const { return loadStatus; }
	const KR::ErrorStatus& GetSaveStatus () const { return saveStatus; }
	// Why the last change could not be stored and was therefore not made; OK otherwise.
	const KR::ErrorStatus& GetChangeStatus () const { return changeStatus; }
	const std::filesystem::path& GetFile () const { return listFile.GetPath (); }

	const std::vector<RecentEntry>& GetEntries () const { return list.GetEntries (); }
	bool Contains (const std::filesystem::path& path) const;
	// Every entry as the page gets it, most recent first. With a checker attached, sizes, dates and
	// the missing mark come from its last answers alone (no file is looked at here); without one,
	// the files are looked at in the calling thread.
	void Enumerate (KR::FunctionRef<void (const HS::RecentProject&)> callback) const;

	// Puts the project at the top with the time of use; an entry of that path keeps its
	// metadata and images unless the new one brings its own.
	void RecordUse (RecentEntry entry);
	// Appends entries below the others, as given (used to seed the list).
	void Add (std::vector<RecentEntry> newEntries);
	// Drops the entry and its pin; the store remembers it (place and pin included) for Restore.
	bool Remove (const std::filesystem::path& path);
	// Puts back removed entries at their places, the last removed first; unknown paths are ignored.
	void Restore (const std::vector<std::filesystem::path>& paths);

	// Pinned paths, first pinned first; stored with the list.
	const std::vector<std::filesystem::path>& GetPins () const { return list.GetPins (); }
	bool SetPinned (const std::filesystem::path& path, bool pinned);
	// A selection in one change: one lock, one write, one notification. Paths already so, or not
	// listed (for pinning), are left out; true when any changed.
	bool SetPinned (const std::vector<std::filesystem::path>& paths, bool pinned);

	// From now on files are looked at off the main thread only: Enumerate reports what the checks
	// found, and CheckAvailability refreshes the answers (each change to the list does too).
	void AttachChecker (std::unique_ptr<AvailabilityChecker> checker);
	// Starts a check when none runs and the last one is older than `maxAge` (or the list changed
	// since); listeners are told when the answers differ from the last ones.
	void CheckAvailability (std::chrono::milliseconds maxAge = std::chrono::seconds (5));
	// The last answers (empty without a checker).
	const AvailabilityChecker::Results& GetAvailability () const { return availability; }

	void AddListener (const KR::Guid& listenerId, const ChangeCallback& callback);
	void RemoveListener (const KR::Guid& listenerId);

private:
	void Load ();
	// Lock, read what is stored now (another host may have changed it), edit, write, notify.
	// `edit` tells whether it changed anything. A change that cannot be written is undone
	// (false, with the change status saying why).
	bool Change (const std::function<bool (RecentList&)>& edit);
	void NotifyListeners ();

	RecentListFile listFile;
	WK::PictureAllowList& pictures;
	bool firstRun = false;
	KR::ErrorStatus loadStatus;
	KR::ErrorStatus saveStatus;
	KR::ErrorStatus changeStatus;
	RecentList list;
	std::unique_ptr<AvailabilityChecker> checker;
	AvailabilityChecker::Results availability;
	std::chrono::steady_clock::time_point lastCheck {};
	bool checkPending = false;
	ListenerMap<ChangeCallback> listeners;
};

}
