/*
 * Answers the engine's requests for pictures. A request arrives on the main loop and is looked up
 * in the shared allow list; an unlisted one is answered there, while a listed file is opened on a
 * worker thread and its result comes back to the main loop, where it becomes a stream with
 * headers. The file descriptor has one owner at a time: first the answer record, then the stream
 * made from it.
 */
#include "WK/Gtk/PictureScheme.hpp"

#include "KR/CallbackGuard.hpp"
#include "KR/GLibHandles.hpp"
#include "WK/PictureAllowList.hpp"

#include <gio/gunixinputstream.h>

#include <memory>
#include <optional>
#include <utility>

#include <unistd.h>

namespace WK::Gtk {

namespace {

// A picture is never a document: if it is shown as one (an SVG opened on its own), it runs
// nothing and loads nothing.
constexpr const char* PicturePolicy = "default-src 'none'; style-src 'unsafe-inline'; img-src data:";

// Status 200 sends the file. For other statuses an empty text/plain body goes out as "Not Found",
// with a length of 0 to match the empty stream.
void Answer (WebKitURISchemeRequest* request, PictureAllowList::Answer& answer)
{
	KR::GObjectHandle<GInputStream> stream;
	gint64 length = 0;
	if (answer.status == 200) {
		// The engine reads the stream asynchronously; a file's reads run on GIO's worker threads.
		stream = KR::GObjectHandle<GInputStream>::Adopt (g_unix_input_stream_new (answer.descriptor, TRUE));
		// The stream was told to close the descriptor itself. Clearing it here keeps Opened from
		// closing it a second time if a later step fails.
		answer.descriptor = -1;
		length = static_cast<gint64> (answer.size);
	} else {
		stream = KR::GObjectHandle<GInputStream>::Adopt (g_memory_input_stream_new ());
	}
	auto response =
		KR::GObjectHandle<WebKitURISchemeResponse>::Adopt (webkit_uri_scheme_response_new (stream.Get (), length));
	webkit_uri_scheme_response_set_status (response.Get (), static_cast<guint> (answer.status),
										   answer.status == 200 ? "OK" : "Not Found");
	webkit_uri_scheme_response_set_content_type (response.Get (),
												 answer.status == 200 ? answer.mimeType.c_str () : "text/plain");
	SoupMessageHeaders* headers = soup_message_headers_new (SOUP_MESSAGE_HEADERS_RESPONSE);
	soup_message_headers_append (headers, "X-Content-Type-Options", "nosniff");
	soup_message_headers_append (headers, "Content-Security-Policy", PicturePolicy);
	// The response takes the headers over.
	webkit_uri_scheme_response_set_http_headers (response.Get (), headers);
	webkit_uri_scheme_request_finish_with_response (request, response.Get ());
}

// Ends the request as a failed load, without an HTTP status, for cases where no complete answer
// could be given.
void Refuse (WebKitURISchemeRequest* request)
{
	KR::GErrorHandle error (g_error_new_literal (G_IO_ERROR, G_IO_ERROR_FAILED, "The picture could not be served."));
	webkit_uri_scheme_request_finish_error (request, error.Get ());
}

void Opened (GObject* source, GAsyncResult* result, gpointer)
{
	auto* request = WEBKIT_URI_SCHEME_REQUEST (source);
	// Propagating moves the result out of the task, so the task's own cleanup no longer runs and
	// this function must free the answer and its descriptor.
	std::unique_ptr<PictureAllowList::Answer> answer (
		static_cast<PictureAllowList::Answer*> (g_task_propagate_pointer (G_TASK (result), nullptr)));
	if (!answer) {
		Refuse (request);
		return;
	}
	bool answered = KR_GUARDED ("PictureScheme::Opened", [&] {
		Answer (request, *answer);
		return true;
	});
	// A descriptor still at 0 or above was not handed to a stream and is closed here; -1 means the
	// stream has it.
	if (!answered) {
		if (answer->descriptor >= 0)
			::close (answer->descriptor);
		Refuse (request);
	}
}

void OnPictureRequest (WebKitURISchemeRequest* request, gpointer)
{
	bool started = KR_GUARDED ("PictureScheme::OnPictureRequest", [&] {
		const char* uri = webkit_uri_scheme_request_get_uri (request);
		std::optional<PictureAllowList::Entry> entry = PictureAllowList::Shared ().Find (uri != nullptr ? uri : "");
		if (!entry) {
			PictureAllowList::Answer missing;
			Answer (request, missing);
			return true;
		}
		// The file is opened on a worker thread: a folder that stopped answering (a dead share)
		// must not freeze the window; the answer is given back on the main loop.
		auto task = KR::GObjectHandle<GTask>::Adopt (g_task_new (request, nullptr, &Opened, nullptr));
		// The worker gets its own copy of the entry, freed with the task. The task also holds a
		// reference to the request, which therefore lives until Opened has run.
		g_task_set_task_data (task.Get (), new PictureAllowList::Entry (std::move (*entry)),
							  [] (gpointer data) { delete static_cast<PictureAllowList::Entry*> (data); });
		g_task_run_in_thread (task.Get (), [] (GTask* running, gpointer, gpointer data, GCancellable*) {
			auto* answer = new PictureAllowList::Answer (
				PictureAllowList::OpenEntry (*static_cast<const PictureAllowList::Entry*> (data)));
			// This cleanup is for a result that is not collected; it closes the descriptor before
			// deleting the record.
			g_task_return_pointer (running, answer, [] (gpointer result) {
				auto* dropped = static_cast<PictureAllowList::Answer*> (result);
				if (dropped->descriptor >= 0)
					::close (dropped->descriptor);
				delete dropped;
			});
		});
		return true;
	});
	if (!started)
		Refuse (request);
}

}

void RegisterPictureScheme (WebKitWebContext* context)
{
	webkit_web_context_register_uri_scheme (context, PictureScheme, OnPictureRequest, nullptr, nullptr);
	WebKitSecurityManager* security = webkit_web_context_get_security_manager (context);
	webkit_security_manager_register_uri_scheme_as_secure (security, PictureScheme);
	webkit_security_manager_register_uri_scheme_as_cors_enabled (security, PictureScheme);
}

}
