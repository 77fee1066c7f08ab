#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Host {

// Where the sample host keeps its files. Every service takes the folder it needs from here, so
// tests put them all under one temporary folder.
struct HostFolders {
	std::filesystem::path data;	  // recent list, seeded projects' images, usage log
	std::filesystem::path config; // preferences and host configuration
	std::filesystem::path cache;  // the module's working files
	std::filesystem::path projects;
	std::filesystem::path samples;

	// The XDG folders of the user ($XDG_DATA_HOME and so on), each with "HomeScreenHost".
	static HostFolders FromXdg ();
	// All of them inside one root folder.
	static HostFolders Under (const std::filesystem::path& root);

	std::filesystem::path PreferencesFile () const { return config / "preferences.ini"; }
	std::filesystem::path HostConfigurationFile () const { return config / "host.ini"; }
	std::filesystem::path UsageLogFile () const { return data / "usage-log.jsonl"; }
	// The browser controls' own data (offline cache, local storage).
	std::filesystem::path WebDataFolder () const { return data / "WebData"; }

	// Makes every folder that is missing; what is wrong with the first that cannot be used (a
	// file in its place or above it, no permission), or nothing when all of them can.
	std::optional<std::string> Prepare () const;
};

}
