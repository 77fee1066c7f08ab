/*
 * Finds the accessibility bus through a chain of asynchronous calls: session bus, address,
 * connection, then the registry's list of listeners. After that, registry signals drive it: a
 * listener not seen before starts a quiet timer, further registrations push the timer back, and
 * its end calls the owner's callback once. The set of known listeners is filled by both the list
 * and the signals, and until the list is in, signals only add to it.
 */
#include "WK/Gtk/ScreenReaderWatch.hpp"

#include "KR/Assert.hpp"
#include "KR/CallbackGuard.hpp"

#include <utility>

namespace WK::Gtk {

namespace {

constexpr const char* RegistryName = "org.a11y.atspi.Registry";
constexpr const char* RegistryPath = "/org/a11y/atspi/registry";
// A screen reader registers its events one by one; the restart waits for the burst to end.
constexpr guint QuietMilliseconds = 1000;

bool Cancelled (const GError* error)
{
	return error != nullptr && g_error_matches (error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

}

// Returns at once; the callbacks do the rest when the main loop runs. If a step fails, the chain
// stops there and the watch stays silent.
ScreenReaderWatch::ScreenReaderWatch (std::function<void ()> lateListenerStarted) :
	lateListenerStarted (std::move (lateListenerStarted)),
	cancellable (KR::GObjectHandle<GCancellable>::Adopt (g_cancellable_new ()))
{
	// Without the accessibility bridge nothing reaches a screen reader anyway.
	if (g_strcmp0 (g_getenv ("NO_AT_BRIDGE"), "1") == 0)
		return;
	g_bus_get (G_BUS_TYPE_SESSION, cancellable.Get (), &OnSessionBus, this);
}

// Cancelling makes an outstanding call finish with an error. The callbacks check for that before
// they use `data`, since they may run after this object is gone; keep that order when adding a
// step.
ScreenReaderWatch::~ScreenReaderWatch ()
{
	g_cancellable_cancel (cancellable.Get ());
	if (quietSource != 0)
		g_source_remove (quietSource);
	if (subscription != 0)
		g_dbus_connection_signal_unsubscribe (accessibilityBus.Get (), subscription);
}

void ScreenReaderWatch::OnSessionBus (GObject*, GAsyncResult* result, gpointer data)
{
	GError* error = nullptr;
	GDBusConnection* bus = g_bus_get_finish (result, &error);
	if (bus == nullptr) {
		// No session bus: no accessibility bus either.
		g_clear_error (&error);
		return;
	}
	auto* self = static_cast<ScreenReaderWatch*> (data);
	self->sessionBus = KR::GObjectHandle<GDBusConnection>::Adopt (bus);
	g_dbus_connection_call (bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", nullptr,
							G_VARIANT_TYPE ("(s)"), G_DBUS_CALL_FLAGS_NONE, -1, self->cancellable.Get (), &OnAddress,
							self);
}

void ScreenReaderWatch::OnAddress (GObject* source, GAsyncResult* result, gpointer data)
{
	GError* error = nullptr;
	GVariant* reply = g_dbus_connection_call_finish (G_DBUS_CONNECTION (source), result, &error);
	if (reply == nullptr) {
		g_clear_error (&error);
		return;
	}
	auto* self = static_cast<ScreenReaderWatch*> (data);
	const gchar* address = nullptr;
	// The address is borrowed from the reply, so the reply is released only after the call that
	// reads it.
	g_variant_get (reply, "(&s)", &address);
	g_dbus_connection_new_for_address (address,
									   GDBusConnectionFlags (G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
															 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
									   nullptr, self->cancellable.Get (), &OnAccessibilityBus, self);
	g_variant_unref (reply);
}

void ScreenReaderWatch::OnAccessibilityBus (GObject*, GAsyncResult* result, gpointer data)
{
	GError* error = nullptr;
	GDBusConnection* bus = g_dbus_connection_new_for_address_finish (result, &error);
	if (bus == nullptr) {
		if (!Cancelled (error))
			KR_MESSAGE ("screen readers started later may not hear the pages: %T", error->message);
		g_clear_error (&error);
		return;
	}
	auto* self = static_cast<ScreenReaderWatch*> (data);
	self->accessibilityBus = KR::GObjectHandle<GDBusConnection>::Adopt (bus);
	// Subscribing comes before asking for the list. The other way round, a listener registering
	// between the two steps could be missed by both.
	self->subscription =
		g_dbus_connection_signal_subscribe (bus, RegistryName, RegistryName, "EventListenerRegistered", RegistryPath,
											nullptr, G_DBUS_SIGNAL_FLAGS_NONE, &OnListenerRegistered, self, nullptr);
	g_dbus_connection_call (bus, RegistryName, RegistryPath, RegistryName, "GetRegisteredEvents", nullptr,
							G_VARIANT_TYPE ("(a(ss))"), G_DBUS_CALL_FLAGS_NONE, -1, self->cancellable.Get (),
							&OnRegisteredEvents, self);
}

// Only cancellation stops here. After another failure the watch goes on with an empty list, so
// listeners that register from then on count as new unless a signal already named them.
void ScreenReaderWatch::OnRegisteredEvents (GObject* source, GAsyncResult* result, gpointer data)
{
	GError* error = nullptr;
	GVariant* reply = g_dbus_connection_call_finish (G_DBUS_CONNECTION (source), result, &error);
	if (reply == nullptr && Cancelled (error)) {
		g_clear_error (&error);
		return;
	}
	g_clear_error (&error);
	auto* self = static_cast<ScreenReaderWatch*> (data);
	if (reply != nullptr) {
		GVariantIter* events = nullptr;
		const gchar* bus = nullptr;
		const gchar* event = nullptr;
		g_variant_get (reply, "(a(ss))", &events);
		// The registry names a listener once per event; the set keeps one entry for it and copies
		// the borrowed string.
		while (g_variant_iter_loop (events, "(&s&s)", &bus, &event))
			self->knownListeners.insert (bus);
		g_variant_iter_free (events);
		g_variant_unref (reply);
	}
	self->listed = true;
}

void ScreenReaderWatch::OnListenerRegistered (GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*,
											  GVariant* parameters, gpointer data)
{
	auto* self = static_cast<ScreenReaderWatch*> (data);
	// The subscription does not check the signal's arguments, and reading a child or string of the
	// wrong type is a programming error in GLib, so both are tested first.
	if (!g_variant_is_of_type (parameters, G_VARIANT_TYPE_TUPLE) || g_variant_n_children (parameters) == 0)
		return;
	KR::GLibHandle<GVariant, g_variant_unref> first (g_variant_get_child_value (parameters, 0));
	if (!g_variant_is_of_type (first.Get (), G_VARIANT_TYPE_STRING))
		return;
	std::string listener = g_variant_get_string (first.Get (), nullptr);
	bool isNew = self->knownListeners.insert (listener).second;
	// Before the list is in, a listener counts as known: the web process is only starting.
	if (!self->listed)
		return;
	// A new listener opens a burst, and its later registrations prolong it. One that was known
	// before the burst is ignored.
	if (isNew)
		self->starting.insert (listener);
	else if (self->starting.count (listener) == 0)
		return;
	// Each registration starts the wait anew: with events at 0, 300 and 700 ms the callback runs
	// once, at about 1700 ms.
	if (self->quietSource != 0)
		g_source_remove (self->quietSource);
	self->quietSource = g_timeout_add (QuietMilliseconds, &OnQuiet, self);
}

gboolean ScreenReaderWatch::OnQuiet (gpointer data)
{
	auto* self = static_cast<ScreenReaderWatch*> (data);
	// Returning G_SOURCE_REMOVE ends this source, so its id must be forgotten; otherwise the next
	// registration or the destructor would remove a source that no longer exists.
	self->quietSource = 0;
	// From now on these listeners are merely known, so events they register later cause no further
	// restart.
	self->starting.clear ();
	KR_GUARDED ("ScreenReaderWatch::OnQuiet", [&] { self->lateListenerStarted (); });
	return G_SOURCE_REMOVE;
}

}
