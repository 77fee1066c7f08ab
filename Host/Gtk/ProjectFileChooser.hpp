#pragma once

#include <filesystem>
#include <optional>

namespace Host::Gtk {

class DialogParent;

// Lets the user pick one project file to open.
class ProjectFileChooser final {
public:
	static std::optional<std::filesystem::path> Choose (const DialogParent& parent,
														const std::filesystem::path& startFolder);
};

}
