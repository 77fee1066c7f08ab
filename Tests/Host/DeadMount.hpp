#pragma once

#include <glib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace HostTesting {

// A FUSE file system that never answers a look below its root, mounted for one test: a network
// share whose server went away. Needs /dev/fuse, FUSE's tools and Python's fuse module
// (tools/debian-packages.txt); WhyNot says what was missing where it could not be mounted.
class DeadMount final {
public:
	explicit DeadMount (const std::filesystem::path& mountPoint) : mountPoint (mountPoint)
	{
		std::filesystem::create_directories (mountPoint);
		if (::access ("/dev/fuse", R_OK | W_OK) != 0) {
			whyNot = "/dev/fuse is missing or not usable here";
			return;
		}
		std::string script = std::string (HOMESCREEN_TEST_FIXTURES) + "/dead-mount.py";
		const char* argv[] = {"/usr/bin/python3", script.c_str (), mountPoint.c_str (), nullptr};
		GError* error = nullptr;
		if (!g_spawn_async (nullptr, const_cast<char**> (argv), nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
							&pid, &error)) {
			whyNot = std::string ("the dead mount could not be started: ") + error->message;
			g_error_free (error);
			return;
		}
		// The mount table says when it is there without looking at the mount itself.
		for (int tries = 0; tries < 500 && !IsMounted (); ++tries)
			std::this_thread::sleep_for (std::chrono::milliseconds (10));
		if (!IsMounted ())
			whyNot = "the dead mount did not appear (is python3-fuse installed?)";
	}
	~DeadMount ()
	{
		// Unmounting and ending the file system makes every look that still hangs on it fail.
		if (IsMounted () && ::umount2 (mountPoint.c_str (), MNT_DETACH) != 0) {
			std::string command = "fusermount3 -u -z '" + mountPoint.string () + "'";
			(void)std::system (command.c_str ());
		}
		if (pid > 0) {
			::kill (pid, SIGKILL);
			::waitpid (pid, nullptr, 0);
			g_spawn_close_pid (pid);
		}
	}
	DeadMount (const DeadMount&) = delete;
	DeadMount& operator= (const DeadMount&) = delete;

	// Empty when the mount is there.
	const std::string& WhyNot () const { return whyNot; }
	const std::filesystem::path& Path () const { return mountPoint; }

private:
	bool IsMounted () const
	{
		std::ifstream mounts ("/proc/self/mounts");
		std::string device;
		std::string point;
		std::string rest;
		while (mounts >> device >> point && std::getline (mounts, rest))
			if (point == mountPoint.string () && rest.find ("fuse") != std::string::npos)
				return true;
		return false;
	}

	std::filesystem::path mountPoint;
	std::string whyNot;
	GPid pid = 0;
};

}
