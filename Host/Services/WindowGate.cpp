/*
 * Defers opening a window to an idle callback, with the gate held from the request until the
 * callback's task is deleted.
 */
#include "Services/WindowGate.hpp"

#include "KR/CallbackGuard.hpp"

#include <glib.h>

#include <memory>
#include <utility>

namespace Host {

WindowGate& WindowGate::Shared ()
{
	static WindowGate gate;
	return gate;
}

void WindowGate::Later (std::function<void ()> show)
{
	if (IsHeld ())
		throw WindowOpenError ();
	struct Task {
		std::unique_ptr<Hold> hold;
		std::function<void ()> show;
	};
	// The hold is taken now, not in the callback, so a second request before the main loop runs is
	// refused.
	auto* task = new Task {std::make_unique<Hold> (*this), std::move (show)};
	g_idle_add_full (
		G_PRIORITY_DEFAULT,
		[] (gpointer data) -> gboolean {
			auto* pending = static_cast<Task*> (data);
			KR_GUARDED ("WindowGate::Later", [&] {
				pending->show ();
				return true;
			});
			return G_SOURCE_REMOVE;
		},
		task, [] (gpointer data) { delete static_cast<Task*> (data); });
}

}
