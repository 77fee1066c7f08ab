#pragma once

#include <filesystem>

namespace Host {

class RecentProjectStore;

// Fills an empty recent list on the first run with demo projects: real files in the projects
// folder with metadata, thumbnails and plan images (drawn here as SVG), one recovery copy, and
// one project whose file has gone.
void SeedDemoProjects (RecentProjectStore& store, const std::filesystem::path& projectsFolder,
					   const std::filesystem::path& imagesFolder);

}
