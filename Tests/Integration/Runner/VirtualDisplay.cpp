/*
 * Starts an Xvfb server as a child process, learns its display number through a pipe and points
 * DISPLAY at it. PrepareDisplay sets the environment and calls Start only when a new server is
 * needed, which must happen before GTK opens its display. The VirtualDisplay owns the child and
 * stops it in its destructor.
 */
#include "Runner/VirtualDisplay.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace HS::Integration {

namespace {

constexpr int StartTimeoutMs = 15000;

// The deadline covers the whole line: after a partial read, poll gets only the time that is left.
// Timeout, end of file or an error ends the wait with what has arrived so far.
std::string ReadLine (int fd)
{
	std::string line;
	auto deadline = std::chrono::steady_clock::now () + std::chrono::milliseconds (StartTimeoutMs);
	while (line.find ('\n') == std::string::npos) {
		auto left =
			std::chrono::duration_cast<std::chrono::milliseconds> (deadline - std::chrono::steady_clock::now ());
		if (left.count () <= 0)
			break;
		pollfd waiting {fd, POLLIN, 0};
		if (poll (&waiting, 1, static_cast<int> (left.count ())) <= 0)
			break;
		char buffer[64];
		ssize_t got = read (fd, buffer, sizeof buffer);
		if (got <= 0)
			break;
		line.append (buffer, static_cast<std::size_t> (got));
	}
	return line;
}

}

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start ()
{
	int fds[2];
	if (pipe (fds) != 0)
		throw std::runtime_error ("cannot make a pipe for Xvfb");
	// Only the read end is closed in the child; the server must inherit the write end under the
	// number passed to -displayfd.
	fcntl (fds[0], F_SETFD, FD_CLOEXEC);
	std::string writeFd = std::to_string (fds[1]);
	std::vector<std::string> arguments = {HOMESCREEN_XVFB, "-displayfd", writeFd, "-screen", "0",
										  "1600x1000x24",  "-nolisten",	 "tcp",	  "-noreset"};
	std::vector<char*> argv;
	// The pointers lead into the strings of arguments, which must stay unchanged until the spawn.
	argv.reserve (arguments.size () + 1);
	for (std::string& argument : arguments)
		argv.push_back (argument.data ());
	argv.push_back (nullptr);
	pid_t pid = 0;
	int spawned = posix_spawn (&pid, HOMESCREEN_XVFB, nullptr, nullptr, argv.data (), environ);
	// With this copy left open, a server that dies early would give no end of file and ReadLine
	// would wait out its 15 seconds.
	close (fds[1]);
	if (spawned != 0) {
		close (fds[0]);
		throw std::runtime_error ("cannot start " HOMESCREEN_XVFB);
	}
	std::string line = ReadLine (fds[0]);
	close (fds[0]);
	while (!line.empty () && (line.back () == '\n' || line.back () == '\r'))
		line.pop_back ();
	if (line.empty ()) {
		kill (pid, SIGTERM);
		waitpid (pid, nullptr, 0);
		throw std::runtime_error ("Xvfb did not report its display");
	}
	// A reported "99\n" has become "99" by now, which makes the name ":99".
	std::unique_ptr<VirtualDisplay> display (new VirtualDisplay (pid, ":" + line));
	setenv ("DISPLAY", display->name.c_str (), 1);
	return display;
}

VirtualDisplay::~VirtualDisplay ()
{
	kill (pid, SIGTERM);
	// Waits for the child to end, so that no zombie is left.
	waitpid (pid, nullptr, 0);
}

std::unique_ptr<VirtualDisplay> PrepareDisplay (bool always)
{
	setenv ("GDK_BACKEND", "x11", 1);
	setenv ("NO_AT_BRIDGE", "1", 1);
	setenv ("GTK_A11Y", "none", 1);
	unsetenv ("WAYLAND_DISPLAY");
	const char* current = std::getenv ("DISPLAY");
	// An empty DISPLAY counts as none. A null result means that the existing display is used and
	// there is no server to stop.
	if (!always && current != nullptr && current[0] != '\0')
		return nullptr;
	return VirtualDisplay::Start ();
}

}
