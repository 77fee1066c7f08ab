#pragma once

#include "KR/UniString.hpp"

#include <filesystem>
#include <optional>

namespace Host {

// A project the host has just opened, as the window that stands for the application's editor
// shows it.
struct OpenedProject {
	enum class Origin {
		NewProject,
		Browsed,
		SharedProject,
		RecentList,
		SampleProject
	};

	std::filesystem::path path;
	KR::UniString name;
	Origin origin = Origin::RecentList;
	bool isRecovery = false;
	// The two opening options of the recent list at the time of opening.
	bool legacyOption = false;
	bool archiveOption = false;
};

// A project shared on a server that the user asked to join.
struct SharedProjectRequest {
	KR::UniString serverAddress;
	KR::UniString projectName;
};

// Everything the project services need from the user; the desktop implements it with GTK
// dialogs, tests with a recording fake. Each call may be modal and returns when the user is done.
class IProjectDialogs {
public:
	virtual ~IProjectDialogs () = default;

	// A project file the user chose, or nothing when the dialog was cancelled.
	virtual std::optional<std::filesystem::path> ChooseProjectFile (const std::filesystem::path& startFolder) = 0;
	// Server address and project name, or nothing when cancelled. `problem` is empty at first and
	// says what was wrong with the previous answer when the host asks again.
	virtual std::optional<SharedProjectRequest> AskForSharedProject (const KR::UniString& problem) = 0;
	virtual void ShowOpenedProject (const OpenedProject& project) = 0;
	virtual void ShowError (const KR::UniString& message) = 0;
};

}
