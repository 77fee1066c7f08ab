/*
 * Runs a modal GTK "open" dialog for a single local file and turns the answer into a path, or into
 * nothing when the user does not accept. ModalDialog owns the widget, so every return destroys it,
 * and the file name is read while the chooser still exists.
 */
#include "Gtk/ProjectFileChooser.hpp"

#include "Gtk/ModalDialog.hpp"
#include "KR/GLibHandles.hpp"
#include "Projects/ProjectFileFormat.hpp"

#include <string>

namespace Host::Gtk {

std::optional<std::filesystem::path> ProjectFileChooser::Choose (const DialogParent& parent,
																 const std::filesystem::path& startFolder)
{
	GtkWidget* widget =
		gtk_file_chooser_dialog_new ("Browse for a project", nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "_Cancel",
									 GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT, nullptr);
	ModalDialog dialog (widget, parent);
	GtkFileChooser* chooser = GTK_FILE_CHOOSER (widget);
	gtk_file_chooser_set_local_only (chooser, TRUE);
	gtk_file_chooser_set_select_multiple (chooser, FALSE);
	gtk_dialog_set_default_response (dialog.Get (), GTK_RESPONSE_ACCEPT);

	GtkFileFilter* projects = gtk_file_filter_new ();
	gtk_file_filter_set_name (projects, "Projects");
	gtk_file_filter_add_pattern (projects, ("*" + std::string (projectFileExtension)).c_str ());
	gtk_file_chooser_add_filter (chooser, projects); // the chooser takes the floating reference
	GtkFileFilter* all = gtk_file_filter_new ();
	gtk_file_filter_set_name (all, "All files");
	gtk_file_filter_add_pattern (all, "*");
	gtk_file_chooser_add_filter (chooser, all);
	gtk_file_chooser_set_filter (chooser, projects);

	// With the error code overload, a start folder that is missing or cannot be examined gives
	// false instead of throwing, and the chooser keeps its own default folder.
	std::error_code error;
	if (!startFolder.empty () && std::filesystem::is_directory (startFolder, error))
		gtk_file_chooser_set_current_folder (chooser, startFolder.c_str ());

	if (dialog.Run () != GTK_RESPONSE_ACCEPT)
		return std::nullopt;
	KR::GCharHandle chosen (gtk_file_chooser_get_filename (chooser));
	// GTK gives null when the selection has no local file name, which counts as no choice.
	if (!chosen)
		return std::nullopt;
	return std::filesystem::path (chosen.Get ());
}

}
