/*
 * Builds the host's folder paths, either from the user's XDG base folders or below one given root,
 * without creating anything on disk.
 */
#include "Services/HostFolders.hpp"

#include <glib.h>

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

HostFolders HostFolders::Under (const std::filesystem::path& root)
{
	HostFolders folders;
	folders.data = root / "data";
	folders.config = root / "config";
	folders.cache = root / "cache";
	// Projects and samples hang below the data folder, so it has to be set first: root "/tmp/t"
	// gives "/tmp/t/data/Projects".
	folders.projects = folders.data / "Projects";
	folders.samples = folders.data / "Samples";
	return folders;
}

}
