/*
 * Ties a GTK dialog's life to a C++ object: the constructor centres it on the host's window, or on
 * the screen when there is none, and Run blocks in a nested main loop.
 */
#include "Gtk/ModalDialog.hpp"

#include "Gtk/DialogParent.hpp"

namespace Host::Gtk {

ModalDialog::ModalDialog (GtkWidget* newDialog, const DialogParent& parent) :
	// A new toplevel belongs to GTK's list of windows; our handle adds the reference we release.
	dialog (KR::GObjectHandle<GtkWidget>::Take (newDialog))
{
	GtkWindow* window = GTK_WINDOW (dialog.Get ());
	KR::GObjectHandle<GtkWindow> owner = parent.Get ();
	if (owner)
		gtk_window_set_transient_for (window, owner.Get ());
	gtk_window_set_modal (window, TRUE);
	gtk_window_set_destroy_with_parent (window, TRUE);
	gtk_window_set_position (window, owner ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
}

ModalDialog::~ModalDialog ()
{
	// Releasing our reference alone would leave the window in GTK's list of toplevels, still
	// alive.
	if (dialog)
		gtk_widget_destroy (dialog.Get ());
}

int ModalDialog::Run ()
{
	gtk_widget_show_all (dialog.Get ());
	int response = gtk_dialog_run (Get ());
	gtk_widget_hide (dialog.Get ());
	return response;
}

}
