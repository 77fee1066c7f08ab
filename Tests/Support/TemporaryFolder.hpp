/*
 * Gives a test an empty folder in the system's temporary directory and deletes it, contents
 * included, when the object goes.
 */
#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace Testing {

// A folder of its own for one test, removed with the object.
class TemporaryFolder final {
public:
	// The process id keeps test programs running side by side apart, the counter the objects
	// within one of them.
	explicit TemporaryFolder (const std::string& name = "test") :
		path (std::filesystem::temp_directory_path () /
			  ("homescreen-" + name + "-" + std::to_string (::getpid ()) + "-" + std::to_string (counter++)))
	{
		// Clears what an earlier process with the same id may have left behind.
		std::filesystem::remove_all (path);
		std::filesystem::create_directories (path);
	}
	~TemporaryFolder () { std::filesystem::remove_all (path); }
	// A copy would delete the folder while the other object still uses it.
	TemporaryFolder (const TemporaryFolder&) = delete;
	TemporaryFolder& operator= (const TemporaryFolder&) = delete;

	const std::filesystem::path& Path () const { return path; }

private:
	static inline int counter = 0;
	std::filesystem::path path;
};

}
