/*
 * Shows one message and returns once the user has closed it. The response is dropped, since the
 * single Close button leaves nothing to decide.
 */
#include "Gtk/MessageBox.hpp"

#include "Gtk/ModalDialog.hpp"

namespace Host::Gtk {

void MessageBox::Show (const DialogParent& parent, GtkMessageType type, const std::string& headline,
					   const std::string& details)
{
	GtkWidget* widget =
		gtk_message_dialog_new (nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_CLOSE, "%s", headline.c_str ());
	// Without details the secondary text stays unset and the headline stands alone.
	if (!details.empty ())
		gtk_message_dialog_format_secondary_text (GTK_MESSAGE_DIALOG (widget), "%s", details.c_str ());
	ModalDialog dialog (widget, parent);
	gtk_window_set_title (GTK_WINDOW (widget), type == GTK_MESSAGE_ERROR ? "Problem" : "Home screen");
	dialog.Run ();
}

}
