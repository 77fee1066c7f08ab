#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace HS::Integration {

// One process of this program's tree, as /proc shows it.
struct ProcessInfo {
	pid_t pid;
	std::string name;
	// Proportional set size in kB (0 when it cannot be read).
	long pssKilobytes;
};

// This process and all its descendants (the engine's web and network processes, their sandbox).
std::vector<ProcessInfo> ProcessTree ();
// How many of them are WebKit web processes.
int CountWebProcesses ();

}
