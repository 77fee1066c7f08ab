/*
 * Puts the project questions and messages on screen, each through a dialog class that blocks until
 * the user is done. The shared-project form is the one with memory: its last accepted answer is
 * kept in lastRequest between calls.
 */
#include "Gtk/GtkProjectDialogs.hpp"

#include "Gtk/MessageBox.hpp"
#include "Gtk/ProjectFileChooser.hpp"
#include "Gtk/SharedProjectDialog.hpp"

namespace Host::Gtk {

namespace {

const char* OriginText (OpenedProject::Origin origin)
{
	switch (origin) {
		case OpenedProject::Origin::NewProject: return "Created as a new project";
		case OpenedProject::Origin::Browsed: return "Chosen in the file browser";
		case OpenedProject::Origin::SharedProject: return "Joined as a shared project";
		case OpenedProject::Origin::RecentList: return "Opened from the recent projects";
		case OpenedProject::Origin::SampleProject: return "Opened as a sample project";
	}
	// A value that no case names still gets a usable opening, to which the caller adds the full
	// stop.
	return "Opened";
}

const char* OnOff (bool value)
{
	return value ? "on" : "off";
}

}

GtkProjectDialogs::GtkProjectDialogs (const DialogParent& parent) : parent (parent)
{
}

std::optional<std::filesystem::path> GtkProjectDialogs::ChooseProjectFile (const std::filesystem::path& startFolder)
{
	return ProjectFileChooser::Choose (parent, startFolder);
}

std::optional<SharedProjectRequest> GtkProjectDialogs::AskForSharedProject (const KR::UniString& problem)
{
	// A first ask starts empty; a repeated one shows the answer that had the problem.
	if (problem.IsEmpty ())
		lastRequest = {};
	std::optional<SharedProjectRequest> request = SharedProjectDialog::Ask (parent, problem, lastRequest);
	// A cancelled form leaves lastRequest alone, so an earlier accepted answer is still there if
	// the next ask comes with a problem.
	if (request.has_value ())
		lastRequest = *request;
	return request;
}

std::string GtkProjectDialogs::DescribeOpenedProject (const OpenedProject& project)
{
	std::string text = std::string (OriginText (project.origin)) + ".\n\nFile: " + project.path.string ();
	if (project.isRecovery)
		text += "\nOpened from its recovery copy.";
	text += std::string ("\nOpen in the legacy format: ") + OnOff (project.legacyOption);
	text += std::string ("\nOpen archived projects: ") + OnOff (project.archiveOption);
	return text;
}

void GtkProjectDialogs::ShowOpenedProject (const OpenedProject& project)
{
	// An unnamed project goes by its file name without folder and extension: "/work/House.abc" is
	// shown as "House".
	std::string name = project.name.IsEmpty () ? project.path.stem ().string () : project.name.ToUtf8 ();
	MessageBox::Show (parent, GTK_MESSAGE_INFO, "\u201C" + name + "\u201D is open", DescribeOpenedProject (project));
}

void GtkProjectDialogs::ShowError (const KR::UniString& message)
{
	MessageBox::Show (parent, GTK_MESSAGE_ERROR, "Something went wrong", message.ToUtf8 ());
}

}
