/*
 * Takes a snapshot of this process and its descendants from /proc. ProcessTree first reads the
 * parent and name of each process, then follows the parent links down from its own pid and adds
 * the memory of each process it finds. A process that ends before its stat file is read is left
 * out.
 */
#include "Runner/ProcessTree.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace HS::Integration {

namespace {

struct StatLine {
	pid_t parent = 0;
	std::string name;
};

bool ReadStat (pid_t pid, StatLine& stat)
{
	std::ifstream file ("/proc/" + std::to_string (pid) + "/stat");
	std::string line;
	if (!std::getline (file, line))
		return false;
	// The name is in parentheses and may hold blanks; the fields after the last ')' follow.
	std::size_t open = line.find ('(');
	std::size_t close = line.rfind (')');
	if (open == std::string::npos || close == std::string::npos)
		return false;
	stat.name = line.substr (open + 1, close - open - 1);
	// In "12 (a b) S 7" the last ')' is at 7, so reading starts at 9 with "S 7" and the parent is
	// 7.
	std::istringstream rest (line.substr (close + 2));
	char state;
	rest >> state >> stat.parent;
	return true;
}

long ReadPss (pid_t pid)
{
	std::ifstream file ("/proc/" + std::to_string (pid) + "/smaps_rollup");
	std::string key;
	while (file >> key) {
		if (key == "Pss:") {
			long value = 0;
			file >> value;
			return value;
		}
		// Drops the rest of the line, so that the next word read is a key again.
		file.ignore (1 << 16, '\n');
	}
	return 0;
}

}

std::vector<ProcessInfo> ProcessTree ()
{
	std::map<pid_t, StatLine> all;
	for (const auto& entry : std::filesystem::directory_iterator ("/proc")) {
		std::string name = entry.path ().filename ().string ();
		// Skips names such as "self", on which std::stol would throw.
		if (name.find_first_not_of ("0123456789") != std::string::npos)
			continue;
		StatLine stat;
		if (ReadStat (static_cast<pid_t> (std::stol (name)), stat))
			all.emplace (static_cast<pid_t> (std::stol (name)), stat);
	}
	std::vector<ProcessInfo> tree;
	pid_t self = getpid ();
	tree.push_back ({self, all.count (self) ? all[self].name : "self", ReadPss (self)});
	// The list grows while it is walked, so children found here get their own turn later. It is
	// indexed afresh each time because push_back may move the elements.
	for (std::size_t i = 0; i < tree.size (); ++i) {
		for (const auto& [pid, stat] : all) {
			if (stat.parent == tree[i].pid)
				tree.push_back ({pid, stat.name, ReadPss (pid)});
		}
	}
	return tree;
}

int CountWebProcesses ()
{
	int count = 0;
	for (const ProcessInfo& process : ProcessTree ()) {
		// The kernel keeps 15 characters of the name.
		if (process.name.rfind ("WebKitWebProces", 0) == 0)
			++count;
	}
	return count;
}

}
