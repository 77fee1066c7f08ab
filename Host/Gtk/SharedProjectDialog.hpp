#pragma once

#include "Projects/IProjectDialogs.hpp"

#include <optional>

namespace Host::Gtk {

class DialogParent;

// Asks for the server and the name of a shared project to join.
class SharedProjectDialog final {
public:
	// `problem` (empty at first) says what was wrong with the previous answer, which is shown again.
	static std::optional<SharedProjectRequest> Ask (const DialogParent& parent, const KR::UniString& problem,
													const SharedProjectRequest& previous);
};

}
