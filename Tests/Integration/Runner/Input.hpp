#pragma once

#include <gtk/gtk.h>

namespace HS::Integration {

// Real input events, delivered through GTK's event processing as the window system's would be.
void Click (GtkWidget* widget);
void PressKey (GtkWidget* widget, guint keyval, GdkModifierType state);

}
