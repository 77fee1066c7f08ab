/*
 * Looks at files on detached threads and brings the answers back to GLib's main loop. Start
 * launches one worker, which runs ProbeAll; that starts a thread for each look, waits until a
 * common deadline and returns the results, which RunOnMainLoop then hands to the caller's
 * callback. Threads may outlive both the wait and the checker, so what they touch is copied or
 * held by shared_ptr.
 */
#include "Recent/AvailabilityChecker.hpp"

#include <glib.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <sys/stat.h>

namespace Host {

struct AvailabilityChecker::Shared {
	// Cleared by the destructor: no further looks are started and the callback is not called.
	std::atomic<bool> alive {true};
	std::atomic<bool> running {false};
	// Paths whose look has not returned yet: a dead mount is not asked again (and another thread
	// left blocked on it) until its first look comes back.
	std::mutex outstandingMutex;
	std::set<std::filesystem::path> outstanding;
};

namespace {

// One look, shared between the waiting worker and the thread that may outlive the wait.
struct PendingProbe {
	std::mutex mutex;
	std::condition_variable answered;
	std::optional<FileProbe> result;
};

}

AvailabilityChecker::Results AvailabilityChecker::ProbeAll (const std::shared_ptr<Shared>& shared, const Probe& probe,
															const std::vector<std::filesystem::path>& paths,
															std::chrono::milliseconds timeOut)
{
	// Every look runs at once and they share one deadline, so a list with several files on a
	// dead share takes one time-out, not one per file.
	std::vector<std::pair<std::filesystem::path, std::shared_ptr<PendingProbe>>> looks;
	Results results;
	for (const auto& path : paths) {
		if (!shared->alive)
			break;
		{
			std::lock_guard lock (shared->outstandingMutex);
			// A path listed twice can also end up here while its first look is out; the loop at
			// the end then writes that look's result over this one.
			if (!shared->outstanding.insert (path).second) {
				results[path] = FileProbe::Of (FileProbe::State::Unreachable);
				continue;
			}
		}
		auto pending = std::make_shared<PendingProbe> ();
		std::thread ([shared, pending, probe, path] {
			FileProbe result;
			// An exception leaving a thread's function would end the whole process.
			try {
				result = probe (path);
			} catch (...) {
				result.state = FileProbe::State::Unreachable;
			}
			{
				// Taken off the set before the answer is published; otherwise a check started
				// right after that answer could still find the path outstanding and call it
				// unreachable.
				std::lock_guard lock (shared->outstandingMutex);
				shared->outstanding.erase (path);
			}
			std::lock_guard lock (pending->mutex);
			pending->result = result;
			pending->answered.notify_all ();
		}).detach ();
		looks.emplace_back (path, std::move (pending));
	}
	auto deadline = std::chrono::steady_clock::now () + timeOut;
	for (const auto& look : looks) {
		const PendingProbe& pending = *look.second;
		std::unique_lock lock (look.second->mutex);
		// The predicate catches an answer given before the wait began. It is also tested once the
		// deadline has passed, so after a dead path has used up the time, later looks that have
		// answered still count.
		if (look.second->answered.wait_until (lock, deadline, [&pending] { return pending.result.has_value (); }))
			results[look.first] = *pending.result;
		else
			results[look.first] = FileProbe::Of (FileProbe::State::Unreachable);
	}
	return results;
}

namespace {

bool BelowRemovableRoot (const std::filesystem::path& folder)
{
	for (const char* root : {"/media", "/run/media", "/mnt"}) {
		// "/mnt/nas/plans" gives "nas/plans" and counts as below "/mnt"; "/home/plans" gives
		// "../home/plans" and does not.
		auto relative = folder.lexically_relative (root);
		if (!relative.empty () && *relative.begin () != "..")
			return true;
	}
	return false;
}

void RunOnMainLoop (std::function<void ()> task)
{
	auto* heap = new std::function<void ()> (std::move (task));
	// May be called from any thread; the task runs once in the default context and is then deleted
	// by the destroy callback.
	g_idle_add_full (
		G_PRIORITY_DEFAULT,
		[] (gpointer data) -> gboolean {
			(*static_cast<std::function<void ()>*> (data)) ();
			return G_SOURCE_REMOVE;
		},
		heap, [] (gpointer data) { delete static_cast<std::function<void ()>*> (data); });
}

}

AvailabilityChecker::AvailabilityChecker (Probe probe, std::chrono::milliseconds timeOut) :
	shared (std::make_shared<Shared> ()), probe (std::move (probe)), timeOut (timeOut)
{
}

AvailabilityChecker::~AvailabilityChecker ()
{
	shared->alive = false;
}

bool AvailabilityChecker::IsRunning () const
{
	return shared->running;
}

bool AvailabilityChecker::Start (std::vector<std::filesystem::path> paths, std::function<void (const Results&)> done)
{
	// Tests and sets in one step, so two callers cannot both start a check.
	if (shared->running.exchange (true))
		return false;
	std::thread ([shared = shared, probe = probe, timeOut = timeOut, paths = std::move (paths),
				  done = std::move (done)] () mutable {
		auto results = std::make_shared<Results> (ProbeAll (shared, probe, paths, timeOut));
		RunOnMainLoop ([shared, results, done = std::move (done)] {
			// Cleared before the callback, which may therefore start the next check.
			shared->running = false;
			if (shared->alive)
				done (*results);
		});
	}).detach ();
	return true;
}

void AvailabilityChecker::ProbeInBackground (const std::filesystem::path& path,
											 std::function<void (const FileProbe&)> done, Probe probe,
											 std::chrono::milliseconds timeOut)
{
	// The checker lives until its answer has been handed on.
	auto checker = std::make_shared<AvailabilityChecker> (std::move (probe), timeOut);
	// The callback holds the checker itself. Without that, the checker would be destroyed when
	// this function returns and `done` would never be called.
	checker->Start ({path}, [checker, path, done = std::move (done)] (const Results& results) mutable {
		auto found = results.find (path);
		done (found != results.end () ? found->second : FileProbe::Of (FileProbe::State::Unreachable));
		checker.reset ();
	});
}

FileProbe AvailabilityChecker::ProbeFile (const std::filesystem::path& path)
{
	struct stat status {};
	// stat follows links, so a link to a regular file is present; lstat below then leaves its
	// plainFile false and its identity zero.
	if (::stat (path.c_str (), &status) == 0) {
		if (!S_ISREG (status.st_mode))
			return FileProbe::Of (FileProbe::State::Missing);
		FileProbe present = FileProbe::Of (FileProbe::State::Present);
		present.size = static_cast<unsigned long long> (status.st_size);
		present.modified = static_cast<std::int64_t> (status.st_mtime);
		struct stat own {};
		if (::lstat (path.c_str (), &own) == 0 && S_ISREG (own.st_mode)) {
			present.plainFile = true;
			present.device = static_cast<std::uint64_t> (own.st_dev);
			present.inode = static_cast<std::uint64_t> (own.st_ino);
		}
		std::error_code error;
		// Only the folder is resolved: if "/a" links to "/b", "/a/x" becomes "/b/x", while a link
		// named x stays unfollowed.
		std::filesystem::path folder = std::filesystem::canonical (path.parent_path (), error);
		if (!error)
			present.resolved = folder / path.filename ();
		return present;
	}
	// These two errors say that the name does not exist; others, such as denied access or an I/O
	// error, leave that open.
	if (errno != ENOENT && errno != ENOTDIR)
		return FileProbe::Of (FileProbe::State::Unreachable);
	// The file is gone; so is its folder when a drive or share holding it is not mounted.
	std::filesystem::path folder = path.parent_path ();
	struct stat folderStatus {};
	if (::stat (folder.c_str (), &folderStatus) == 0)
		return FileProbe::Of (FileProbe::State::Missing);
	if (errno != ENOENT && errno != ENOTDIR)
		return FileProbe::Of (FileProbe::State::Unreachable);
	// With "/media/usb" gone, "/media/usb/House.planora" is unreachable; with "/home/old" gone,
	// "/home/old/House.planora" is missing.
	return FileProbe::Of (BelowRemovableRoot (folder) ? FileProbe::State::Unreachable : FileProbe::State::Missing);
}

}
