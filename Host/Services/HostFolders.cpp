/*
 * Works out the folders the host keeps its data in and makes sure they can be used. FromXdg or
 * Under fills in the paths without touching the disk; Prepare then creates the folders and checks
 * them.
 */
#include "Services/HostFolders.hpp"

#include <glib.h>

#include <system_error>

#include <unistd.h>

namespace Host {

namespace {

constexpr const char* applicationFolder = "HomeScreenHost";

}

HostFolders HostFolders::FromXdg ()
{
	HostFolders folders;
	folders.data = std::filesystem::path (g_get_user_data_dir ()) / applicationFolder;
	folders.config = std::filesystem::path (g_get_user_config_dir ()) / applicationFolder;
	folders.cache = std::filesystem::path (g_get_user_cache_dir ()) / applicationFolder;
	folders.projects = folders.data / "Projects";
	folders.samples = folders.data / "Samples";
	return folders;
}

// Puts the whole tree below one root, without the application's own folder name: "/tmp/a" gives
// "/tmp/a/data/Samples".
HostFolders HostFolders::Under (const std::filesystem::path& root)
{
	HostFolders folders;
	folders.data = root / "data";
	folders.config = root / "config";
	folders.cache = root / "cache";
	folders.projects = folders.data / "Projects";
	folders.samples = folders.data / "Samples";
	return folders;
}

// Stops at the first folder that fails and returns a message for the user; no value means success.
std::optional<std::string> HostFolders::Prepare () const
{
	for (const std::filesystem::path& folder : {data, config, cache, projects, samples, WebDataFolder ()}) {
		// A creation error is the most exact reason, so it comes first. The access check covers
		// folders that existed already, and needs X_OK because entries cannot be reached without
		// it.
		std::error_code error;
		std::filesystem::create_directories (folder, error);
		std::string why;
		if (error)
			why = error.message ();
		else if (!std::filesystem::is_directory (folder, error))
			why = "it is not a folder";
		else if (::access (folder.c_str (), R_OK | W_OK | X_OK) != 0)
			why = "it cannot be written to";
		if (!why.empty ())
			return "The home screen cannot keep its data in \"" + folder.string () + "\" (" + why +
				   "). Check that it and the folders above it are folders you may write to (XDG_DATA_HOME, "
				   "XDG_CONFIG_HOME and XDG_CACHE_HOME choose where they are).";
	}
	return std::nullopt;
}

}
