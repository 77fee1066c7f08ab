#pragma once

#include <filesystem>
#include <vector>

namespace WK::Gtk {

// What the host decides about the browser controls of the desktop backend.
struct WebEngineSettings {
	// Website data (local storage, IndexedDB, caches) is kept here across restarts.
	std::filesystem::path dataFolder;
	// Folders the sandboxed web process may read, such as the folder of the working document.
	std::vector<std::filesystem::path> readOnlyFolders;
	bool developerExtras = false;
	// Copies the pages' console messages to standard output (for diagnosing tests).
	bool consoleToStandardOutput = false;
};

}
