#pragma once

#include <webkit2/webkit2.h>

#include <chrono>
#include <optional>
#include <string>

namespace WK::Gtk {
class WebKitBrowserEngine;
}

namespace HS::Integration {

// Runs a function body in the page (it may return a promise, which is awaited) and gives the
// result as JSON text ("undefined" for none), or none when it threw or the time ran out.
std::optional<std::string> Evaluate (WebKitWebView* view, const std::string& body,
									 std::chrono::milliseconds timeout = std::chrono::seconds (10));

// Why the last Evaluate gave no result (empty when it gave one).
std::string& LastError ();

// The same, for what a script threw: the error's message, or none when it did not throw.
std::optional<std::string> EvaluateError (WebKitWebView* view, const std::string& body,
										  std::chrono::milliseconds timeout = std::chrono::seconds (10));

// Waits until the engine shows the document and the app in it has started (`isInitialized`);
// false without an engine or when that takes too long.
bool WaitForBoot (WK::Gtk::WebKitBrowserEngine* engine);

}
