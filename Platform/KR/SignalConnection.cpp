/*
 * Holds one signal handler by its id and a weak reference to the instance. Disconnecting first
 * takes a strong reference for the length of the call; if the instance is already gone, that
 * reference is empty and no handler is left to remove.
 */
#include "KR/SignalConnection.hpp"

#include "KR/GLibHandles.hpp"

#include <utility>

namespace KR {

namespace {

// The instance if it is still there, with a reference of our own for the time of the call.
GObjectHandle<GObject> StrongInstance (GWeakRef& instance)
{
	return GObjectHandle<GObject>::Adopt (static_cast<GObject*> (g_weak_ref_get (&instance)));
}

}

SignalConnection::SignalConnection (gpointer object, const char* signal, GCallback callback, gpointer data,
									GConnectFlags flags)
{
	g_weak_ref_init (&instance, object);
	id = g_signal_connect_data (object, signal, callback, data, nullptr, flags);
}

SignalConnection::SignalConnection (SignalConnection&& other) noexcept
{
	g_weak_ref_init (&instance, StrongInstance (other.instance).Get ());
	id = std::exchange (other.id, 0);
	// The id is already 0 here, so this only clears the weak reference of `other` and leaves the
	// handler connected.
	other.Disconnect ();
}

SignalConnection& SignalConnection::operator= (SignalConnection&& other) noexcept
{
	if (this != &other) {
		// The handler held so far must go before its id is overwritten.
		Disconnect ();
		g_weak_ref_set (&instance, StrongInstance (other.instance).Get ());
		id = std::exchange (other.id, 0);
		other.Disconnect ();
	}
	return *this;
}

SignalConnection::~SignalConnection ()
{
	Disconnect ();
	g_weak_ref_clear (&instance);
}

void SignalConnection::Disconnect ()
{
	if (GObjectHandle<GObject> object = StrongInstance (instance)) {
		if (id != 0 && g_signal_handler_is_connected (object.Get (), id))
			g_signal_handler_disconnect (object.Get (), id);
	}
	id = 0;
	g_weak_ref_set (&instance, nullptr);
}

}
