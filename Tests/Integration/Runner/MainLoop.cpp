#include "Runner/MainLoop.hpp"

#include <glib.h>

namespace HS::Integration {

bool RunUntil (const std::function<bool ()>& condition, std::chrono::milliseconds timeout)
{
	auto deadline = std::chrono::steady_clock::now () + timeout;
	// A ticking source so that the loop wakes up to check the condition and the clock.
	guint tick = g_timeout_add (
		5, [] (gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
	bool met = condition ();
	while (!met && std::chrono::steady_clock::now () < deadline) {
		g_main_context_iteration (nullptr, TRUE);
		met = condition ();
	}
	g_source_remove (tick);
	return met;
}

void RunFor (std::chrono::milliseconds duration)
{
	RunUntil ([] { return false; }, duration);
}

}
