#pragma once

#include <glib-object.h>

namespace KR {

// One signal handler of a GObject, disconnected when this object goes. It watches the instance
// weakly, so an instance finalised first is no problem.
class SignalConnection final {
public:
	SignalConnection () = default;
	SignalConnection (gpointer instance, const char* signal, GCallback callback, gpointer data,
					  GConnectFlags flags = GConnectFlags (0));
	SignalConnection (const SignalConnection&) = delete;
	SignalConnection& operator= (const SignalConnection&) = delete;
	SignalConnection (SignalConnection&& other) noexcept;
	SignalConnection& operator= (SignalConnection&& other) noexcept;
	~SignalConnection ();

	void Disconnect ();

private:
	GWeakRef instance {};
	gulong id = 0;
};

}
