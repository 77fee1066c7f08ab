#pragma once

#include "Projects/IProjectDialogs.hpp"

namespace Host::Gtk {

class DialogParent;

// The project windows of the desktop host: a file chooser, the shared-project form, and messages
// for what was opened and for errors, each modal over the home screen.
class GtkProjectDialogs final : public IProjectDialogs {
public:
	explicit GtkProjectDialogs (const DialogParent& parent);

	std::optional<std::filesystem::path> ChooseProjectFile (const std::filesystem::path& startFolder) override;
	std::optional<SharedProjectRequest> AskForSharedProject (const KR::UniString& problem) override;
	void ShowOpenedProject (const OpenedProject& project) override;
	void ShowError (const KR::UniString& message) override;

	// The text of the message that tells what was opened.
	static std::string DescribeOpenedProject (const OpenedProject& project);

private:
	const DialogParent& parent;
	// What the user typed last, offered again when the host asks a second time.
	SharedProjectRequest lastRequest;
};

}
