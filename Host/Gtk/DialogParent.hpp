#pragma once

#include "KR/GLibHandles.hpp"

#include <gtk/gtk.h>

namespace Host::Gtk {

// The window that the host's modal dialogs belong to. It is set once the home screen's window
// exists and watched weakly, so a dialog shown after the window went has no parent instead of a
// dangling one.
class DialogParent final {
public:
	DialogParent ();
	DialogParent (const DialogParent&) = delete;
	DialogParent& operator= (const DialogParent&) = delete;
	~DialogParent ();

	void Set (GtkWindow* window);
	// A reference to the window, empty when there is none.
	KR::GObjectHandle<GtkWindow> Get () const;

private:
	mutable GWeakRef window {};
};

}
