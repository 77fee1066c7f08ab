#pragma once

#include <gio/gio.h>

#include <filesystem>
#include <functional>

namespace Host {

// Asks the desktop's file manager to show the file selected in its folder
// (org.freedesktop.FileManager1.ShowItems on the session bus). Where no file manager answers,
// the folder is opened with the default application instead, once a look off the main thread
// found the file there; `notReachable` (if any) is called instead when it did not. Returns at
// once; `done` (if any) is called on the main loop with whether the file manager took the request.
void ShowInFileManager (const std::filesystem::path& file, std::function<void (bool shownByFileManager)> done = {},
						std::function<void ()> notReachable = {});

}
