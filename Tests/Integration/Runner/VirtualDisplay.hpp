#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace HS::Integration {

// An Xvfb server of its own on a display number the server picks (-displayfd), made the
// process's DISPLAY while it runs and stopped when this object goes.
class VirtualDisplay final {
public:
	// Throws std::runtime_error when the server cannot be started.
	static std::unique_ptr<VirtualDisplay> Start ();
	VirtualDisplay (const VirtualDisplay&) = delete;
	VirtualDisplay& operator= (const VirtualDisplay&) = delete;
	~VirtualDisplay ();

	const std::string& GetName () const { return name; }

private:
	VirtualDisplay (pid_t pid, std::string name) : pid (pid), name (std::move (name)) {}

	pid_t pid;
	std::string name;
};

// Prepares the environment for GTK and WebKit under a virtual display: the X11 backend, no
// accessibility bus. Starts a display when there is none (or always, with `always`).
std::unique_ptr<VirtualDisplay> PrepareDisplay (bool always);

}
