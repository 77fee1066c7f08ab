#pragma once

#include <gtk/gtk.h>

#include <string>

namespace Host::Gtk {

class DialogParent;

// A modal message with one button: a headline and a longer text below it. Both are shown as
// plain text, never as markup or a format. Show returns at once (no nested main loop): one
// message window at a time, later messages wait until it is closed.
class MessageBox final {
public:
	static void Show (const DialogParent& parent, GtkMessageType type, const std::string& headline,
					  const std::string& details);
};

}
