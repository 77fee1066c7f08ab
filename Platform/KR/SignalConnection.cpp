#include "KR/SignalConnection.hpp"

#include <utility>

namespace KR {

SignalConnection::SignalConnection (gpointer object, const char* signal, GCallback callback, gpointer data,
									GConnectFlags flags)
{
	g_weak_ref_init (&instance, object);
	id = g_signal_connect_data (object, signal, callback, data, nullptr, flags);
}

SignalConnection::SignalConnection (SignalConnection&& other) noexcept
{
	gpointer object = g_weak_ref_get (&other.instance);
	g_weak_ref_init (&instance, object);
	if (object != nullptr)
		g_object_unref (object);
	id = std::exchange (other.id, 0);
	other.Disconnect ();
}

SignalConnection& SignalConnection::operator= (SignalConnection&& other) noexcept
{
	if (this != &other) {
		Disconnect ();
		gpointer object = g_weak_ref_get (&other.instance);
		g_weak_ref_set (&instance, object);
		if (object != nullptr)
			g_object_unref (object);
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
	gpointer object = g_weak_ref_get (&instance);
	if (object != nullptr) {
		if (id != 0 && g_signal_handler_is_connected (object, id))
			g_signal_handler_disconnect (object, id);
		g_object_unref (object);
	}
	id = 0;
	g_weak_ref_set (&instance, nullptr);
}

}
