/*
 * Probes a list of paths one after another on a detached worker and hands the collected answers to
 * the main loop. For each path the worker starts a further thread and waits for it up to the
 * time-out, so a hanging probe delays the worker that long and no more. The threads reach their
 * state through shared pointers, so the checker may be destroyed while they run.
 */
#include "Services/AvailabilityChecker.hpp"

#include <glib.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <sys/stat.h>

namespace Host {

// Owned jointly by the checker and its worker. alive goes false once, in the destructor; running
// covers the time from Start until the main loop takes up the result.
struct AvailabilityChecker::Shared {
	std::atomic<bool> alive {true};
	std::atomic<bool> running {false};
};

namespace {

// One look, shared between the waiting worker and the thread that may outlive the wait.
struct PendingProbe {
	std::mutex mutex;
	std::condition_variable answered;
	std::optional<FileProbe> result;
};

FileProbe ProbeWithTimeOut (const AvailabilityChecker::Probe& probe, const std::filesystem::path& path,
							std::chrono::milliseconds timeOut)
{
	auto pending = std::make_shared<PendingProbe> ();
	std::thread ([pending, probe, path] {
		FileProbe result;
		try {
			result = probe (path);
		} catch (...) {
			// An exception leaving a thread would end the process.
			result.state = FileProbe::State::Unreachable;
		}
		std::lock_guard lock (pending->mutex);
		pending->result = result;
		pending->answered.notify_all ();
	}).detach ();
	std::unique_lock lock (pending->mutex);
	// The predicate also covers an answer that came before the wait. A late one lands in pending,
	// which its thread keeps alive.
	if (!pending->answered.wait_for (lock, timeOut, [&] { return pending->result.has_value (); }))
		return FileProbe {FileProbe::State::Unreachable};
	return *pending->result;
}

bool BelowRemovableRoot (const std::filesystem::path& folder)
{
	for (const char* root : {"/media", "/run/media", "/mnt"}) {
		// Compares whole components: /media/usb gives "usb" and matches, /mediafiles gives
		// "../mediafiles" and does not.
		auto relative = folder.lexically_relative (root);
		if (!relative.empty () && *relative.begin () != "..")
			return true;
	}
	return false;
}

void RunOnMainLoop (std::function<void ()> task)
{
	auto* heap = new std::function<void ()> (std::move (task));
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
	// Tests and sets in one step, so two calls cannot both start a worker.
	if (shared->running.exchange (true))
		return false;
	std::thread ([shared = shared, probe = probe, timeOut = timeOut, paths = std::move (paths),
				  done = std::move (done)] () mutable {
		auto results = std::make_shared<Results> ();
		for (const auto& path : paths) {
			if (!shared->alive)
				break;
			(*results)[path] = ProbeWithTimeOut (probe, path, timeOut);
		}
		RunOnMainLoop ([shared, results, done = std::move (done)] {
			// Cleared before done runs, so that done may start the next check.
			shared->running = false;
			if (shared->alive)
				done (*results);
		});
	}).detach ();
	return true;
}

FileProbe AvailabilityChecker::ProbeFile (const std::filesystem::path& path)
{
	struct stat status {};
	if (::stat (path.c_str (), &status) == 0) {
		if (!S_ISREG (status.st_mode))
			return FileProbe {FileProbe::State::Missing};
		return FileProbe {FileProbe::State::Present, static_cast<unsigned long long> (status.st_size),
						  static_cast<std::int64_t> (status.st_mtime)};
	}
	if (errno != ENOENT && errno != ENOTDIR)
		return FileProbe {FileProbe::State::Unreachable};
	// The file is gone; so is its folder when a drive or share holding it is not mounted.
	std::filesystem::path folder = path.parent_path ();
	struct stat folderStatus {};
	if (::stat (folder.c_str (), &folderStatus) == 0)
		return FileProbe {FileProbe::State::Missing};
	if (errno != ENOENT && errno != ENOTDIR)
		return FileProbe {FileProbe::State::Unreachable};
	// /media/usb/house without its usb folder is unreachable, /home/old/house without its old
	// folder is missing.
	return FileProbe {BelowRemovableRoot (folder) ? FileProbe::State::Unreachable : FileProbe::State::Missing};
}

}
