#pragma once

#include "Gtk/ModalDialog.hpp"

#include <gtk/gtk.h>

#include <string>

namespace Host::Gtk {

class DialogParent;

// A small modal form: an optional problem line in red above labelled text fields, and Cancel and
// an accept button. Enter in a field accepts.
class FormDialog final {
public:
	FormDialog (const DialogParent& parent, const std::string& title, const std::string& intro,
				const std::string& acceptLabel);
	FormDialog (const FormDialog&) = delete;
	FormDialog& operator= (const FormDialog&) = delete;

	// Says what was wrong with the previous answer; an empty text shows nothing.
	void SetProblem (const std::string& problem);
	// A labelled field; `visible` false hides what is typed. The entry lives as long as the form.
	GtkEntry* AddField (const std::string& label, const std::string& text, bool visible = true);
	// The field that has the focus when the form appears; the first one unless set.
	void FocusField (GtkEntry* entry) { focusEntry = entry; }
	// True when the user accepted, false when cancelled or closed.
	bool Run ();

	static std::string TextOf (GtkEntry* entry);

private:
	ModalDialog dialog;
	GtkGrid* grid;
	GtkLabel* problemLabel;
	GtkEntry* focusEntry = nullptr;
	int rows = 0;
};

}
