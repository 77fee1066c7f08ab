#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Host {

// What one look at a project file found.
struct FileProbe {
	enum class State {
		Present,
		Missing,
		Unreachable
	};
	State state = State::Unreachable;
	unsigned long long size = 0;
	std::int64_t modified = 0; // seconds since 1970-01-01 UTC
	// For a present file: the path with its folder resolved (empty when that failed), whether
	// the name itself is a regular file rather than a link, and the file's identity. Pictures are
	// served only from these answers, so nothing on the main thread looks at their folders.
	std::filesystem::path resolved;
	bool plainFile = false;
	std::uint64_t device = 0;
	std::uint64_t inode = 0;

	static FileProbe Of (State state)
	{
		FileProbe probe;
		probe.state = state;
		return probe;
	}
};

// Looks at project files off the main thread, each look bounded by a time-out, so that a folder
// that does not answer (a dead network share, a drive that went away) never freezes the window.
// A look that does not return in time counts as unreachable; its thread is left to finish alone.
class AvailabilityChecker final {
public:
	using Probe = std::function<FileProbe (const std::filesystem::path&)>;
	using Results = std::map<std::filesystem::path, FileProbe>;

	static constexpr std::chrono::milliseconds defaultTimeOut {2000};

	// The probe runs on worker threads; the default one asks the file system.
	explicit AvailabilityChecker (Probe probe = ProbeFile, std::chrono::milliseconds timeOut = defaultTimeOut);
	~AvailabilityChecker ();
	AvailabilityChecker (const AvailabilityChecker&) = delete;
	AvailabilityChecker& operator= (const AvailabilityChecker&) = delete;

	// Starts a check of the paths unless one is running (then false). `done` is called later on
	// the main thread's loop (GLib's default context) with every answer, unless the checker was
	// destroyed first.
	bool Start (std::vector<std::filesystem::path> paths, std::function<void (const Results&)> done);
	bool IsRunning () const;

	// stat(2): a file whose folder answers but which is not there is missing; any other failure,
	// and a folder gone from below a removable-media root, is unreachable.
	static FileProbe ProbeFile (const std::filesystem::path& path);

	// Looks at one file as a check does, off the main thread and bounded by the time-out; `done`
	// is called later on the main thread's loop. Nothing waits for it.
	static void ProbeInBackground (const std::filesystem::path& path, std::function<void (const FileProbe&)> done,
								   Probe probe = ProbeFile, std::chrono::milliseconds timeOut = defaultTimeOut);

private:
	struct Shared;
	static Results ProbeAll (const std::shared_ptr<Shared>& shared, const Probe& probe,
							 const std::vector<std::filesystem::path>& paths, std::chrono::milliseconds timeOut);

	std::shared_ptr<Shared> shared;
	Probe probe;
	std::chrono::milliseconds timeOut;
};

}
