/*
 * Runs JavaScript in a web view and waits for its outcome by turning the default main context. Run
 * starts the asynchronous call and loops until Finished marks the shared Outcome done or the time
 * is up. Evaluate and EvaluateError each take their part of that Outcome, and WaitForBoot polls
 * the page through Evaluate.
 */
#include "Runner/PageScript.hpp"

#include "KR/GLibHandles.hpp"
#include "Runner/MainLoop.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"

#include <memory>

namespace HS::Integration {

namespace {

struct Outcome {
	bool done = false;
	std::optional<std::string> result;
	std::optional<std::string> error;
};

void Finished (GObject* source, GAsyncResult* result, gpointer data)
{
	// Takes back the heap-held reference that Run passed, so it is freed when this callback
	// returns.
	auto outcome = std::unique_ptr<std::shared_ptr<Outcome>> (static_cast<std::shared_ptr<Outcome>*> (data));
	KR::GErrorHandle error;
	auto value = KR::GObjectHandle<JSCValue>::Adopt (
		webkit_web_view_call_async_javascript_function_finish (WEBKIT_WEB_VIEW (source), result, error.Out ()));
	if (value) {
		if (jsc_value_is_undefined (value.Get ())) {
			(*outcome)->result = "undefined";
		} else {
			KR::GCharHandle json (jsc_value_to_json (value.Get (), 0));
			(*outcome)->result = json ? json.Get () : "null";
		}
	}
	if (error)
		(*outcome)->error = error->message;
	(*outcome)->done = true;
}

std::shared_ptr<Outcome> Run (WebKitWebView* view, const std::string& body, std::chrono::milliseconds timeout)
{
	auto outcome = std::make_shared<Outcome> ();
	// The callback gets a reference of its own, so a script that ends after the timeout still
	// writes into a live Outcome.
	webkit_web_view_call_async_javascript_function (view, body.c_str (), static_cast<gssize> (body.size ()), nullptr,
													nullptr, nullptr, nullptr, Finished,
													new std::shared_ptr<Outcome> (outcome));
	RunUntil ([&] { return outcome->done; }, timeout);
	return outcome;
}

}

std::optional<std::string> Evaluate (WebKitWebView* view, const std::string& body, std::chrono::milliseconds timeout)
{
	std::shared_ptr<Outcome> outcome = Run (view, body, timeout);
	// Written on each call, so a success also clears the message of an earlier failure.
	LastError () = outcome->done ? outcome->error.value_or ("") : "timed out";
	return outcome->result;
}

std::string& LastError ()
{
	static std::string error;
	return error;
}

std::optional<std::string> EvaluateError (WebKitWebView* view, const std::string& body,
										  std::chrono::milliseconds timeout)
{
	return Run (view, body, timeout)->error;
}

bool WaitForBoot (WK::Gtk::WebKitBrowserEngine* engine)
{
	return engine != nullptr && RunUntil ([&] { return engine->ShowsDocument (); }, std::chrono::seconds (20)) &&
		   RunUntil (
			   [&] {
				   // The result is JSON text, so a script that threw or timed out gives none and
				   // counts as not started yet.
				   return Evaluate (engine->GetView (), "return window.isInitialized === true;",
									std::chrono::seconds (2)) == "true";
			   },
			   std::chrono::seconds (30));
}

}
