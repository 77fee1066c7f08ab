/*
 * Builds a modal form as one vertical box holding the intro, the problem line and a grid of
 * fields, then runs it and reports whether it was accepted. Callers add fields first, then call
 * Run, and read the answers from the returned entries while the form still exists. The widget
 * pointers kept here are borrowed: the containers own the widgets.
 */
#include "Gtk/FormDialog.hpp"

#include "KR/GLibHandles.hpp"

namespace Host::Gtk {

namespace {

GtkWidget* NewFormDialog (const std::string& title, const std::string& acceptLabel)
{
	GtkWidget* widget =
		gtk_dialog_new_with_buttons (title.c_str (), nullptr, GTK_DIALOG_MODAL, "_Cancel", GTK_RESPONSE_CANCEL,
									 acceptLabel.c_str (), GTK_RESPONSE_OK, nullptr);
	// Works together with activates-default on each entry: Enter in a field triggers the default
	// response, which is the accept button.
	gtk_dialog_set_default_response (GTK_DIALOG (widget), GTK_RESPONSE_OK);
	gtk_window_set_resizable (GTK_WINDOW (widget), FALSE);
	return widget;
}

}

FormDialog::FormDialog (const DialogParent& parent, const std::string& title, const std::string& intro,
						const std::string& acceptLabel) :
	dialog (NewFormDialog (title, acceptLabel), parent)
{
	GtkWidget* box = gtk_box_new (GTK_ORIENTATION_VERTICAL, 8);
	gtk_container_set_border_width (GTK_CONTAINER (box), 12);
	gtk_box_pack_start (GTK_BOX (dialog.ContentArea ()), box, TRUE, TRUE, 0);

	if (!intro.empty ()) {
		GtkWidget* introLabel = gtk_label_new (intro.c_str ());
		gtk_label_set_xalign (GTK_LABEL (introLabel), 0.0f);
		gtk_label_set_line_wrap (GTK_LABEL (introLabel), TRUE);
		// Caps the natural width at about 48 characters; without it a long text would ask for one
		// wide line instead of wrapping.
		gtk_label_set_max_width_chars (GTK_LABEL (introLabel), 48);
		gtk_box_pack_start (GTK_BOX (box), introLabel, FALSE, FALSE, 0);
	}

	problemLabel = GTK_LABEL (gtk_label_new (nullptr));
	gtk_label_set_xalign (problemLabel, 0.0f);
	gtk_label_set_line_wrap (problemLabel, TRUE);
	gtk_label_set_max_width_chars (problemLabel, 48);
	// Keeps a show-all on the dialog from revealing the empty label; only SetProblem shows it.
	gtk_widget_set_no_show_all (GTK_WIDGET (problemLabel), TRUE);
	gtk_box_pack_start (GTK_BOX (box), GTK_WIDGET (problemLabel), FALSE, FALSE, 0);

	grid = GTK_GRID (gtk_grid_new ());
	gtk_grid_set_row_spacing (grid, 6);
	gtk_grid_set_column_spacing (grid, 12);
	gtk_box_pack_start (GTK_BOX (box), GTK_WIDGET (grid), TRUE, TRUE, 0);
}

void FormDialog::SetProblem (const std::string& problem)
{
	// Hiding as well as clearing keeps the empty label from taking up space.
	if (problem.empty ()) {
		gtk_label_set_text (problemLabel, "");
		gtk_widget_hide (GTK_WIDGET (problemLabel));
		return;
	}
	// The problem is our own text, but it is escaped all the same before it becomes markup.
	KR::GCharHandle escaped (g_markup_escape_text (problem.c_str (), -1));
	std::string markup = std::string ("<span foreground=\"#c01c28\">") + escaped.Get () + "</span>";
	gtk_label_set_markup (problemLabel, markup.c_str ());
	gtk_widget_show (GTK_WIDGET (problemLabel));
}

GtkEntry* FormDialog::AddField (const std::string& label, const std::string& text, bool visible)
{
	GtkWidget* caption = gtk_label_new_with_mnemonic (label.c_str ());
	gtk_label_set_xalign (GTK_LABEL (caption), 1.0f);
	GtkWidget* entry = gtk_entry_new ();
	gtk_entry_set_text (GTK_ENTRY (entry), text.c_str ());
	gtk_entry_set_visibility (GTK_ENTRY (entry), visible ? TRUE : FALSE);
	if (!visible)
		gtk_entry_set_input_purpose (GTK_ENTRY (entry), GTK_INPUT_PURPOSE_PASSWORD);
	gtk_entry_set_activates_default (GTK_ENTRY (entry), TRUE);
	gtk_entry_set_width_chars (GTK_ENTRY (entry), 32);
	gtk_widget_set_hexpand (entry, TRUE);
	// A label can't take the focus, so its mnemonic key is passed on to the entry.
	gtk_label_set_mnemonic_widget (GTK_LABEL (caption), entry);
	// Screen readers name the field by its caption (without the mnemonic's underline).
	atk_object_set_name (gtk_widget_get_accessible (entry), gtk_label_get_text (GTK_LABEL (caption)));
	// Captions go in column 0 and entries in column 1; `rows` is the next free row, so the third
	// field lands in row 2.
	gtk_grid_attach (grid, caption, 0, rows, 1, 1);
	gtk_grid_attach (grid, entry, 1, rows, 1, 1);
	++rows;
	// The first field takes the focus unless FocusField has already chosen one; a later FocusField
	// call still replaces it.
	if (focusEntry == nullptr)
		focusEntry = GTK_ENTRY (entry);
	return GTK_ENTRY (entry);
}

bool FormDialog::Run ()
{
	if (focusEntry != nullptr)
		gtk_widget_grab_focus (GTK_WIDGET (focusEntry));
	// Any other response, such as Cancel or closing the window, counts as not accepted.
	return dialog.Run () == GTK_RESPONSE_OK;
}

std::string FormDialog::TextOf (GtkEntry* entry)
{
	// GTK owns this text, so the caller gets a copy that outlives the entry.
	const gchar* text = gtk_entry_get_text (entry);
	return text != nullptr ? text : "";
}

}
