#pragma once

#include "KR/GLibHandles.hpp"

#include <gio/gio.h>

#include <functional>
#include <set>
#include <string>

namespace WK::Gtk {

// Tells when a screen reader starts listening after the web process has started. The sandboxed
// WebKit web process sends its accessibility events only to the listeners it knew of when it
// started (it does not hear of later ones through its sandbox's bus filter), so a screen reader
// started after the window hears nothing from the pages until the web process starts again.
// This watches the accessibility bus's registry from the host process, which sees every new
// listener; a burst of registrations (a screen reader registers dozens of events) counts once.
class ScreenReaderWatch final {
public:
	explicit ScreenReaderWatch (std::function<void ()> lateListenerStarted);
	ScreenReaderWatch (const ScreenReaderWatch&) = delete;
	ScreenReaderWatch& operator= (const ScreenReaderWatch&) = delete;
	~ScreenReaderWatch ();

private:
	static void OnSessionBus (GObject*, GAsyncResult* result, gpointer data);
	static void OnAddress (GObject* source, GAsyncResult* result, gpointer data);
	static void OnAccessibilityBus (GObject*, GAsyncResult* result, gpointer data);
	static void OnRegisteredEvents (GObject* source, GAsyncResult* result, gpointer data);
	static void OnListenerRegistered (GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
									  GVariant* parameters, gpointer data);
	static gboolean OnQuiet (gpointer data);

	std::function<void ()> lateListenerStarted;
	KR::GObjectHandle<GCancellable> cancellable;
	KR::GObjectHandle<GDBusConnection> sessionBus;
	KR::GObjectHandle<GDBusConnection> accessibilityBus;
	guint subscription = 0;
	guint quietSource = 0;
	// Listeners known when the watch started, and those seen since.
	std::set<std::string> knownListeners;
	bool listed = false;
	// New listeners still registering their events.
	std::set<std::string> starting;
};

}
