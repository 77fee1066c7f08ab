#pragma once

#include "KR/GLibHandles.hpp"

#include <gtk/gtk.h>

namespace Host::Gtk {

class DialogParent;

// Owns one GTK dialog for the time it is shown: modal and transient for the host's window,
// destroyed with this object.
class ModalDialog final {
public:
	// Takes over a newly made dialog.
	ModalDialog (GtkWidget* dialog, const DialogParent& parent);
	ModalDialog (const ModalDialog&) = delete;
	ModalDialog& operator= (const ModalDialog&) = delete;
	~ModalDialog ();

	GtkDialog* Get () const { return GTK_DIALOG (dialog.Get ()); }
	GtkWidget* ContentArea () const { return gtk_dialog_get_content_area (Get ()); }
	// Shows the dialog and waits for the user's answer (a GtkResponseType or a response id).
	int Run ();

private:
	KR::GObjectHandle<GtkWidget> dialog;
};

}
