// The presenter's context menus: a GtkMenu at the mouse position, run until the user chose an
// entry or dismissed it.
#include "WK/Gtk/GtkPresenter.hpp"

#include "KR/CallbackGuard.hpp"
#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"
#include "WK/ContextMenu.hpp"

#include <memory>
#include <vector>

namespace WK::Gtk {

namespace {

// State of one menu run, shared by the signal handlers and the idle callback through bare
// pointers. It lives on DisplayContextMenu's stack, so no handler or idle source may outlast that
// call. A dismissed menu leaves chosen empty.
struct MenuRun {
	KR::GMainLoopHandle loop;
	std::optional<short> chosen;
	// Id of the queued quit, 0 when none is queued.
	guint quitSource = 0;
};

// A signal handler gets a single data pointer, so the run and the command number of one entry
// travel together in this.
struct EntryChoice {
	MenuRun* run;
	short command;
};

void OnActivate (GtkMenuItem*, gpointer data)
{
	auto* choice = static_cast<EntryChoice*> (data);
	choice->run->chosen = choice->command;
}

void OnDeactivate (GtkMenuShell*, gpointer data)
{
	auto* run = static_cast<MenuRun*> (data);
	// The chosen entry is activated after the menu deactivates: quit a turn later.
	if (run->quitSource == 0)
		run->quitSource = g_idle_add (
			[] (gpointer data) -> gboolean {
				auto* run = static_cast<MenuRun*> (data);
				// The source ends with this call. An id left here would make DisplayContextMenu
				// remove a source that no longer exists.
				run->quitSource = 0;
				g_main_loop_quit (run->loop.Get ());
				return G_SOURCE_REMOVE;
			},
			run);
}

GtkWindow* FindActiveWindow ()
{
	// The list is the caller's to free, but its windows are not: only the list cells are released,
	// and the window returned is borrowed.
	KR::GLibHandle<GList, g_list_free> windows (gtk_window_list_toplevels ());
	for (GList* entry = windows.Get (); entry != nullptr; entry = entry->next) {
		if (gtk_window_is_active (GTK_WINDOW (entry->data)))
			return GTK_WINDOW (entry->data);
	}
	return nullptr;
}

}

// Blocks in a nested main loop, so idle callbacks, timers and events of other windows still run
// before it returns. The result is empty when there is no display or the menu was dismissed.
std::optional<short> GtkPresenter::DisplayContextMenu (const ContextMenu& menu, const NativePoint& position)
{
	GdkDisplay* display = gdk_display_get_default ();
	if (display == nullptr)
		return std::nullopt;
	MenuRun run;
	// Each choice has its own heap block: the handlers keep its address, which must stay the same
	// when the vector grows.
	std::vector<std::unique_ptr<EntryChoice>> choices;
	std::vector<KR::SignalConnection> connections;
	KR::GObjectHandle<GtkWidget> popup = KR::GObjectHandle<GtkWidget>::Take (gtk_menu_new ());
	for (const MenuSimpleItem& item : menu.GetMenu ().GetItems ()) {
		// A command that is not found enabled still gets an entry, without text and insensitive,
		// so it cannot be chosen.
		const CommandDescriptor* descriptor = menu.FindEnabled (item.GetCommand ());
		GtkWidget* entry = gtk_menu_item_new ();
		GtkWidget* box = gtk_box_new (GTK_ORIENTATION_HORIZONTAL, 6);
		if (descriptor != nullptr && descriptor->GetIcon ()) {
			GtkWidget* image = gtk_image_new ();
			icons.Show (GTK_IMAGE (image), *descriptor->GetIcon ());
			gtk_box_pack_start (GTK_BOX (box), image, FALSE, FALSE, 0);
		}
		GtkWidget* label = gtk_label_new (descriptor != nullptr ? descriptor->GetText ().ToCString () : "");
		gtk_box_pack_start (GTK_BOX (box), label, FALSE, FALSE, 0);
		gtk_container_add (GTK_CONTAINER (entry), box);
		gtk_widget_set_sensitive (entry, descriptor != nullptr);
		choices.push_back (std::make_unique<EntryChoice> (EntryChoice {&run, item.GetCommand ().GetNumber ()}));
		connections.emplace_back (entry, "activate", G_CALLBACK (OnActivate), choices.back ().get ());
		gtk_menu_shell_append (GTK_MENU_SHELL (popup.Get ()), entry);
	}
	gtk_widget_show_all (popup.Get ());
	run.loop.Reset (g_main_loop_new (nullptr, FALSE));
	connections.emplace_back (popup.Get (), "deactivate", G_CALLBACK (OnDeactivate), &run);

	// Opened by a key, the menu opens below the focused widget with its first entry chosen, so
	// that it is a menu for the keyboard too; by the mouse, where the mouse is.
	KR::GLibHandle<GdkEvent, gdk_event_free> trigger (gtk_get_current_event ());
	bool byKey = trigger && (trigger.Get ()->type == GDK_KEY_PRESS || trigger.Get ()->type == GDK_KEY_RELEASE);
	GtkWidget* focused = nullptr;
	if (byKey) {
		if (GtkWindow* active = FindActiveWindow ())
			focused = gtk_window_get_focus (active);
	}
	if (focused != nullptr && gtk_widget_get_mapped (focused)) {
		// The menu's top right corner goes to the widget's bottom right corner, so for a widget
		// ending at x = 300 the menu ends there too.
		gtk_menu_popup_at_widget (GTK_MENU (popup.Get ()), focused, GDK_GRAVITY_SOUTH_EAST, GDK_GRAVITY_NORTH_EAST,
								  trigger.Get ());
		gtk_menu_shell_select_first (GTK_MENU_SHELL (popup.Get ()), TRUE);
	} else {
		GdkWindow* root = gdk_screen_get_root_window (gdk_display_get_default_screen (display));
		// A rectangle of one pixel in root window coordinates; the menu's top left corner is
		// anchored to it.
		GdkRectangle at {position.GetX (), position.GetY (), 1, 1};
		gtk_menu_popup_at_rect (GTK_MENU (popup.Get ()), root, &at, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST,
								nullptr);
	}
	// A menu that could not be shown (no pointer grab) is dismissed at once.
	if (gtk_widget_get_visible (popup.Get ()))
		g_main_loop_run (run.loop.Get ());
	// A quit may still be queued, for instance when the menu was deactivated before the loop ran.
	// Its callback would use run after this function has returned.
	if (run.quitSource != 0)
		g_source_remove (run.quitSource);
	// Disconnected before the menu is destroyed, so that a signal sent during destruction cannot
	// queue another quit with a pointer to run.
	connections.clear ();
	gtk_widget_destroy (popup.Get ());
	return run.chosen;
}

// Gives root window coordinates, the same kind DisplayContextMenu takes for its position. Without
// a pointer device the result is (0, 0).
NativePoint GtkPresenter::GetMousePosition ()
{
	GdkDisplay* display = gdk_display_get_default ();
	if (display == nullptr)
		return {};
	GdkDevice* pointer = gdk_seat_get_pointer (gdk_display_get_default_seat (display));
	gint x = 0;
	gint y = 0;
	if (pointer != nullptr)
		gdk_device_get_position (pointer, nullptr, &x, &y);
	return {x, y};
}

}
