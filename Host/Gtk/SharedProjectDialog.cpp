/*
 * Builds a two-field form, runs it and turns the entries into a request. The previous answer fills
 * the fields again, so that after a problem the user corrects it instead of retyping.
 */
#include "Gtk/SharedProjectDialog.hpp"

#include "Gtk/FormDialog.hpp"

namespace Host::Gtk {

std::optional<SharedProjectRequest> SharedProjectDialog::Ask (const DialogParent& parent, const KR::UniString& problem,
															  const SharedProjectRequest& previous)
{
	FormDialog form (parent, "Join a shared project",
					 "Enter the server that shares the project and the project's name.", "_Join");
	form.SetProblem (problem.ToUtf8 ());
	GtkEntry* server = form.AddField ("_Server address", previous.serverAddress.ToUtf8 ());
	gtk_entry_set_placeholder_text (server, "https://server.example");
	gtk_entry_set_input_purpose (server, GTK_INPUT_PURPOSE_URL);
	GtkEntry* project = form.AddField ("_Project name", previous.projectName.ToUtf8 ());
	// A form that is not accepted gives nullopt, and its fields are not read.
	if (!form.Run ())
		return std::nullopt;
	return SharedProjectRequest {KR::UniString (FormDialog::TextOf (server)),
								 KR::UniString (FormDialog::TextOf (project))};
}

}
