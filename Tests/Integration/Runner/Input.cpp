/*
 * Makes mouse clicks and key strokes by filling in GDK events and passing them straight to GTK's
 * dispatcher, so GTK has processed them when the call returns. Click aims at the middle of the
 * widget and sends a press and a release, and PressKey does the same for a key. The widget must be
 * realized, and for Click also laid out, because its window and allocation are read.
 */
#include "Runner/Input.hpp"

#include "KR/GLibHandles.hpp"

#include <initializer_list>

namespace HS::Integration {

namespace {

using EventHandle = KR::GLibHandle<GdkEvent, gdk_event_free>;

GdkDevice* Pointer ()
{
	return gdk_seat_get_pointer (gdk_display_get_default_seat (gdk_display_get_default ()));
}

GdkDevice* Keyboard ()
{
	return gdk_seat_get_keyboard (gdk_display_get_default_seat (gdk_display_get_default ()));
}

void SendButton (GdkWindow* window, GdkEventType type, double x, double y)
{
	EventHandle owned (gdk_event_new (type));
	GdkEvent* event = owned.Get ();
	// Freeing the event drops a reference on its window, so the event needs one of its own.
	event->button.window = GDK_WINDOW (g_object_ref (window));
	event->button.send_event = FALSE;
	event->button.time = GDK_CURRENT_TIME;
	event->button.x = x;
	event->button.y = y;
	event->button.button = GDK_BUTTON_PRIMARY;
	// GDK's state tells what was held just before the event: nothing at the press, the first
	// button at the release.
	event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
	gdk_event_set_device (event, Pointer ());
	gint originX = 0;
	gint originY = 0;
	gdk_window_get_origin (window, &originX, &originY);
	event->button.x_root = originX + x;
	event->button.y_root = originY + y;
	gtk_main_do_event (event);
}

}

void Click (GtkWidget* widget)
{
	// A GtkButton takes its input on a separate event window, while its ordinary window is the
	// parent's.
	GdkWindow* window =
		GTK_IS_BUTTON (widget) ? gtk_button_get_event_window (GTK_BUTTON (widget)) : gtk_widget_get_window (widget);
	GtkAllocation allocation;
	gtk_widget_get_allocation (widget, &allocation);
	double x = allocation.width / 2.0;
	double y = allocation.height / 2.0;
	// A widget without a window shares its parent's, so its offset counts: an allocation of 200 by
	// 20 at 10, 40 gives the point 110, 50.
	if (!GTK_IS_BUTTON (widget) && gtk_widget_get_has_window (widget) == FALSE) {
		x += allocation.x;
		y += allocation.y;
	}
	SendButton (window, GDK_BUTTON_PRESS, x, y);
	SendButton (window, GDK_BUTTON_RELEASE, x, y);
}

void PressKey (GtkWidget* widget, guint keyval, GdkModifierType state)
{
	GdkWindow* window = gtk_widget_get_window (widget);
	for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
		EventHandle owned (gdk_event_new (type));
		GdkEvent* event = owned.Get ();
		event->key.window = GDK_WINDOW (g_object_ref (window));
		event->key.send_event = FALSE;
		event->key.time = GDK_CURRENT_TIME;
		event->key.keyval = keyval;
		event->key.state = state;
		KR::GLibHandle<GdkKeymapKey, g_free> keys;
		gint count = 0;
		if (gdk_keymap_get_entries_for_keyval (gdk_keymap_get_for_display (gdk_display_get_default ()), keyval,
											   keys.Out (), &count) &&
			count > 0) {
			// The first keymap entry for the symbol is used. Without one, the code and group keep
			// the zeros of a new event.
			event->key.hardware_keycode = static_cast<guint16> (keys->keycode);
			event->key.group = static_cast<guint8> (keys->group);
		}
		gdk_event_set_device (event, Keyboard ());
		gtk_main_do_event (event);
	}
}

}
