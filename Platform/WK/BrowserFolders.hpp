#pragma once

#include <filesystem>
#include <functional>

namespace WK {

// Lets browser controls read documents of a folder. A desktop engine may fix what its web
// processes can read when its first control is made, so a page names its folder before it makes
// its control. False when the engine refuses the folder (it reports why). Headless, every folder
// is readable.
bool AllowBrowserReading (const std::filesystem::path& folder);

// Installed by a desktop backend; returns the previous grant, an empty one restores the default.
using BrowserFolderGrant = std::function<bool (const std::filesystem::path& folder)>;
BrowserFolderGrant SetBrowserFolderGrant (BrowserFolderGrant grant);

}
