#pragma once

#include "KR/GLibHandles.hpp"

#include <gtk/gtk.h>

#include <string>

namespace WK::Gtk {

// Tells screen readers a message on behalf of a widget's page. ATK 2.50 and later carry it as an
// announcement of the widget's accessible; older ones (ATK 2.46, Orca 43) have no such event, so
// the message is also a notification object below the widget that turns up (its showing state),
// which screen readers speak.
class ScreenReaderAnnouncer final {
public:
	explicit ScreenReaderAnnouncer (GtkWidget* widget);
	ScreenReaderAnnouncer (const ScreenReaderAnnouncer&) = delete;
	ScreenReaderAnnouncer& operator= (const ScreenReaderAnnouncer&) = delete;
	~ScreenReaderAnnouncer ();

	void Announce (const std::string& text, bool assertive);

private:
	GtkWidget* widget;
	KR::GObjectHandle<AtkObject> notification;
};

}
