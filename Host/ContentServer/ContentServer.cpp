#include "ContentServer/ContentServer.hpp"

#include "ContentServer/ConnectionListener.hpp"
#include "ContentServer/ContentCatalog.hpp"
#include "ContentServer/RequestPath.hpp"
#include "ContentServer/UpdateFeed.hpp"
#include "FL/FileContents.hpp"
#include "FL/MimeType.hpp"
#include "KR/CallbackGuard.hpp"
#include "KR/GLibHandles.hpp"

#include <glib/gstdio.h>
#include <libsoup/soup.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace Host {

namespace {

// Both the amount held per step of a stream and the unit from which the delay between steps is
// computed.
constexpr std::size_t streamChunk = 64UL * 1024;
// SendFile loads a file into memory whole, so larger ones are not served and get a 404.
constexpr std::uintmax_t maxUploadBytes = 16UL * 1024 * 1024;

void AddCommonHeaders (SoupServerMessage* message)
{
	SoupMessageHeaders* headers = soup_server_message_get_response_headers (message);
	// The page is a file, whose origin is "null"; the content is public, so any origin may read it.
	// Its conditional requests carry validators, which need a preflight, and it reads the ETag
	// and Retry-After of the answers.
	soup_message_headers_replace (headers, "Access-Control-Allow-Origin", "*");
	soup_message_headers_replace (headers, "Access-Control-Allow-Methods", "GET, HEAD, OPTIONS");
	soup_message_headers_replace (headers, "Access-Control-Allow-Headers",
								  "Accept, Content-Type, If-None-Match, If-Modified-Since");
	soup_message_headers_replace (headers, "Access-Control-Expose-Headers", "ETag, Retry-After");
	soup_message_headers_replace (headers, "Access-Control-Max-Age", "600");
	// Errors and generated files are never kept; published files say otherwise (SendPublished).
	soup_message_headers_replace (headers, "Cache-Control", "no-cache");
	soup_message_headers_replace (headers, "X-Content-Type-Options", "nosniff");
}

// A strong validator of exactly these bytes.
std::string EntityTag (const std::string& bytes)
{
	KR::GCharHandle digest (g_compute_checksum_for_data (
		G_CHECKSUM_SHA256, reinterpret_cast<const guchar*> (bytes.data ()), bytes.size ()));
	return "\"" + std::string (digest.Get ()).substr (0, 32) + "\"";
}

// The file's modification time, to the second, in seconds since the epoch; 0 when unknown.
gint64 ModifiedSeconds (const std::filesystem::path& file)
{
	GStatBuf status {};
	return g_stat (file.c_str (), &status) == 0 ? static_cast<gint64> (status.st_mtime) : 0;
}

std::string HttpDate (gint64 seconds)
{
	KR::GDateTimeHandle time (g_date_time_new_from_unix_utc (seconds));
	if (!time)
		return {};
	KR::GCharHandle text (soup_date_time_to_string (time.Get (), SOUP_DATE_HTTP));
	return text ? text.Get () : "";
}

// Whether If-None-Match names the tag: "*" or one of a list, compared weakly as the header asks.
bool MatchesAnyTag (std::string_view header, std::string_view tag)
{
	std::size_t start = 0;
	while (start <= header.size ()) {
		std::size_t end = header.find (',', start);
		if (end == std::string_view::npos)
			end = header.size ();
		std::string_view item = header.substr (start, end - start);
		start = end + 1;
		while (!item.empty () && g_ascii_isspace (item.front ()))
			item.remove_prefix (1);
		while (!item.empty () && g_ascii_isspace (item.back ()))
			item.remove_suffix (1);
		if (item.starts_with ("W/"))
			item.remove_prefix (2);
		if (item == "*" || item == tag)
			return true;
	}
	return false;
}

// Whether the client's copy is still the current one: If-None-Match when it is sent (it wins),
// else If-Modified-Since against the file's time.
bool ClientCopyIsCurrent (SoupServerMessage* message, const std::string& tag, gint64 modified)
{
	SoupMessageHeaders* request = soup_server_message_get_request_headers (message);
	if (const char* tags = soup_message_headers_get_one (request, "If-None-Match"))
		return MatchesAnyTag (tags, tag);
	const char* since = soup_message_headers_get_one (request, "If-Modified-Since");
	if (since == nullptr || modified == 0)
		return false;
	KR::GDateTimeHandle time (soup_date_time_new_from_http_string (since));
	return time && modified <= g_date_time_to_unix (time.Get ());
}

void SendJson (SoupServerMessage* message, const ContentCatalog::Answer& answer)
{
	// The body is copied because `answer` is often a temporary that is gone before libsoup writes
	// the response.
	soup_server_message_set_status (message, answer.status, nullptr);
	soup_server_message_set_response (message, "application/json; charset=utf-8", SOUP_MEMORY_COPY, answer.body.data (),
									  answer.body.size ());
}

// A file of the content, whole, typed by its name. A file that cannot be read any more, after it was
// found, goes out empty.
void SendFile (SoupServerMessage* message, const std::filesystem::path& file)
{
	std::string bytes;
	FL::ReadFileContents (FL::Location (file), bytes);
	std::string type = FL::MimeTypeOf (file);
	soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
	soup_server_message_set_response (message, type.empty () ? "application/octet-stream" : type.c_str (),
									  SOUP_MEMORY_COPY, bytes.data (), bytes.size ());
}

// One generated file on its way to a client, a chunk at a time.
struct FileStream {
	// Not owned: the stream is attached to this message as object data and is deleted with it.
	SoupServerMessage* message;
	std::uint64_t size;
	std::uint64_t sent = 0;
	guint delayMs = 0;
	guint timer = 0;
	bool done = false;

	// Appends the next chunk and completes the body after the last one. A size of 150000 goes out
	// as 65536, 65536 and 18928 bytes.
	void AppendNext ()
	{
		std::size_t count = static_cast<std::size_t> (std::min<std::uint64_t> (streamChunk, size - sent));
		std::vector<char> bytes (count);
		ContentCatalog::FillGeneratedBytes (sent, bytes.data (), count);
		SoupMessageBody* body = soup_server_message_get_response_body (message);
		soup_message_body_append (body, SOUP_MEMORY_COPY, bytes.data (), count);
		sent += count;
		if (sent >= size)
			soup_message_body_complete (body);
	}

	// Runs when the message drops its object data. A timer still pending would otherwise fire with
	// a pointer to the deleted stream.
	static void Destroy (gpointer data)
	{
		auto* stream = static_cast<FileStream*> (data);
		if (stream->timer != 0)
			g_source_remove (stream->timer);
		delete stream;
	}

	// Connected to both "finished" and "disconnected" and harmless if both arrive, since the timer
	// id is cleared after removal. The stream itself stays until the message lets it go, so `done`
	// tells late callbacks to do nothing.
	static void Ended (SoupServerMessage*, gpointer data)
	{
		auto* stream = static_cast<FileStream*> (data);
		stream->done = true;
		if (stream->timer != 0)
			g_source_remove (stream->timer);
		stream->timer = 0;
	}

	static gboolean Resume (gpointer data)
	{
		auto* stream = static_cast<FileStream*> (data);
		// Returning G_SOURCE_REMOVE ends this source, so its id is forgotten first; Ended and
		// Destroy would otherwise remove an id that is no longer valid.
		stream->timer = 0;
		if (!stream->done) {
			// Appended before the message is unpaused, so that libsoup finds data to write when it
			// goes on.
			stream->AppendNext ();
			soup_server_message_unpause (stream->message);
		}
		return G_SOURCE_REMOVE;
	}

	// Drives the stream: libsoup reports a chunk as written and the next is made only then, so a
	// slow client does not make the body pile up in memory.
	static void WroteChunk (SoupServerMessage*, gpointer data)
	{
		auto* stream = static_cast<FileStream*> (data);
		// Nothing to do once the exchange has ended, all bytes are appended, or a timer is already
		// going to add the next chunk.
		if (stream->done || stream->sent >= stream->size || stream->timer != 0)
			return;
		if (stream->delayMs == 0) {
			stream->AppendNext ();
			return;
		}
		// The body has no further chunk until the timer fires, so writing is suspended; Resume
		// lifts the pause.
		soup_server_message_pause (stream->message);
		stream->timer = g_timeout_add (stream->delayMs, &FileStream::Resume, stream);
	}
};

}

struct ContentServer::Impl {
	ContentCatalog catalog;
	UpdateFeed updateFeed;
	Options options;
	// Declared before `listener`, which takes the raw server pointer in the constructor; members
	// are initialised in the order of declaration.
	KR::GObjectHandle<SoupServer> server = KR::GObjectHandle<SoupServer>::Adopt (
		soup_server_new ("server-header", "HomeScreenHost-ContentServer", nullptr));
	std::unique_ptr<ConnectionListener> listener;
	std::string address;
	std::uint16_t port = 0;

	Impl (const std::filesystem::path& contentFolder, const Options& options) :
		catalog (contentFolder), updateFeed (contentFolder), options (options),
		listener (std::make_unique<ConnectionListener> (server.Get (), options.limits))
	{
	}

	~Impl ()
	{
		// The listener holds a raw pointer to the server, so it goes first, while the server is
		// still whole.
		listener.reset ();
		soup_server_disconnect (server.Get ());
	}

	static void Handle (SoupServer*, SoupServerMessage* message, const char* path, GHashTable*, gpointer data)
	{
		// Nothing may leave a main-loop callback; a fault becomes an error answer.
		KR_GUARDED (
			"content server", [&] { static_cast<Impl*> (data)->Respond (message, path); },
			[message] (const std::string&) {
				SendJson (message, ContentCatalog::Error (500, "InternalServerError", "Internal Server Error"));
			});
	}

	void Respond (SoupServerMessage* message, const char* path)
	{
		AddCommonHeaders (message);
		// Only requests addressed to this server by its own name: a web page whose name was made
		// to resolve to the loopback address gets nothing. For the same reason no preflight is
		// granted access to the private network.
		const char* host = soup_message_headers_get_one (soup_server_message_get_request_headers (message), "Host");
		if (host == nullptr || !IsOwnHost (host, port)) {
			SendJson (message, ContentCatalog::Error (421, "MisdirectedRequestError", "Misdirected Request"));
			return;
		}
		const char* method = soup_server_message_get_method (message);
		if (method == SOUP_METHOD_OPTIONS) {
			soup_server_message_set_status (message, SOUP_STATUS_NO_CONTENT, nullptr);
			return;
		}
		if (method != SOUP_METHOD_GET && method != SOUP_METHOD_HEAD) {
			soup_message_headers_replace (soup_server_message_get_response_headers (message), "Allow",
										  "GET, HEAD, OPTIONS");
			SendJson (message, ContentCatalog::Error (405, "MethodNotAllowedError", "Method Not Allowed"));
			return;
		}
		std::optional<std::vector<std::string>> segments = DecodeRequestPath (path);
		if (!segments) {
			SendJson (message, ContentCatalog::Error (400, "BadRequestError", "Bad Request"));
			return;
		}
		if (segments->size () >= 2 && (*segments)[0] == "api" && (*segments)[1] == "homescreen") {
			std::vector<std::string> rest (segments->begin () + 2, segments->end ());
			if (auto file = catalog.FindFile ("api/homescreen", rest)) {
				SendPublished (message, *file, true);
				return;
			}
			SendJson (message, ContentCatalog::Error (404, "NotFoundError", "Not Found"));
			return;
		}
		if (!segments->empty () && (*segments)[0] == "updates") {
			ServeUpdates (message, *segments, method == SOUP_METHOD_HEAD);
			return;
		}
		if (!segments->empty () && (*segments)[0] == "uploads") {
			ServeUpload (message, *segments, method == SOUP_METHOD_HEAD);
			return;
		}
		SendJson (message, ContentCatalog::Error (404, "NotFoundError", "Not Found"));
	}

	// "/updates" is the feed; below it the demo package and the release notes.
	void ServeUpdates (SoupServerMessage* message, const std::vector<std::string>& segments, bool headOnly)
	{
		if (segments.size () == 1) {
			SendJson (message, ContentCatalog::Answer {200, updateFeed.FeedJson (address)});
			return;
		}
		if (segments.size () == 2) {
			// The feed stores the package with its full path below the server's root, so that path
			// is rebuilt for the comparison.
			if (auto size = updateFeed.FindPackage ("/updates/" + segments[1])) {
				StreamGenerated (message, *size, headOnly);
				return;
			}
			if (auto page = updateFeed.FindPage (segments[1])) {
				SendFile (message, *page);
				return;
			}
		}
		SendJson (message, ContentCatalog::Error (404, "NotFoundError", "Not Found"));
	}

	void ServeUpload (SoupServerMessage* message, const std::vector<std::string>& segments, bool headOnly)
	{
		std::string joined;
		for (const std::string& segment : segments) {
			if (segment.find ('/') != std::string::npos || segment.find ('\0') != std::string::npos) {
				SendJson (message, ContentCatalog::Error (400, "BadRequestError", "Bad Request"));
				return;
			}
			joined += "/" + segment;
		}
		if (auto generated = catalog.FindGeneratedFile (joined)) {
			StreamGenerated (message, generated->size, headOnly);
			return;
		}
		std::error_code error;
		std::optional<std::filesystem::path> found;
		if (segments.size () >= 2)
			found = catalog.FindFile ("uploads", std::vector<std::string> (segments.begin () + 1, segments.end ()));
		auto size = found ? std::filesystem::file_size (*found, error) : 0;
		if (!found || error || size > maxUploadBytes) {
			SendJson (message, ContentCatalog::Error (404, "NotFoundError", "Not Found"));
			return;
		}
		SendPublished (message, *found, false);
	}

	// A published file as a static server sends it: typed by its name, with a strong ETag of the
	// bytes sent, its time as Last-Modified, the tree's max-age, and 304 to a client whose copy is
	// current. An answer of the content API gets the server's address for the demo content's
	// placeholder first; an upload goes out byte for byte.
	void SendPublished (SoupServerMessage* message, const std::filesystem::path& file, bool answer)
	{
		std::string bytes;
		FL::ReadFileContents (FL::Location (file), bytes);
		bool json = answer && file.extension () == ".json";
		if (json)
			bytes = ContentCatalog::WithServerAddress (std::move (bytes), address);
		std::string tag = EntityTag (bytes);
		gint64 modified = ModifiedSeconds (file);
		SoupMessageHeaders* headers = soup_server_message_get_response_headers (message);
		soup_message_headers_replace (headers, "ETag", tag.c_str ());
		if (modified != 0)
			soup_message_headers_replace (headers, "Last-Modified", HttpDate (modified).c_str ());
		std::string cacheControl = "public, max-age=" + std::to_string (catalog.GetMaxAgeSeconds ());
		soup_message_headers_replace (headers, "Cache-Control", cacheControl.c_str ());
		if (ClientCopyIsCurrent (message, tag, modified)) {
			soup_server_message_set_status (message, SOUP_STATUS_NOT_MODIFIED, nullptr);
			return;
		}
		std::string type = json ? "application/json; charset=utf-8" : FL::MimeTypeOf (file);
		soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
		soup_server_message_set_response (message, type.empty () ? "application/octet-stream" : type.c_str (),
										  SOUP_MEMORY_COPY, bytes.data (), bytes.size ());
	}

	void StreamGenerated (SoupServerMessage* message, std::uint64_t size, bool headOnly)
	{
		soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
		SoupMessageHeaders* headers = soup_server_message_get_response_headers (message);
		soup_message_headers_set_content_type (headers, "application/octet-stream", nullptr);
		// The length is known in advance and stated, which lets the client show progress; a HEAD
		// request gets it too, without the body.
		soup_message_headers_set_content_length (headers, static_cast<goffset> (size));
		if (headOnly || size == 0) {
			soup_message_body_complete (soup_server_message_get_response_body (message));
			return;
		}
		auto* stream = new FileStream {message, size};
		// The time one chunk takes at the wanted rate: at 1048576 bytes per second, 65536 * 1000 /
		// 1048576 = 62 ms. At least 1, because a delay of 0 means no pacing, and very high rates
		// would round down to it.
		if (options.bytesPerSecond > 0)
			stream->delayMs =
				static_cast<guint> (std::max<std::uint64_t> (1, streamChunk * 1000 / options.bytesPerSecond));
		// Without this libsoup would keep the chunks already written, and the whole file would
		// build up in memory.
		soup_message_body_set_accumulate (soup_server_message_get_response_body (message), FALSE);
		// The message owns the stream from here on; the signal handlers below borrow the same
		// pointer, which lives as long as the message's data.
		g_object_set_data_full (G_OBJECT (message), "homescreen-file-stream", stream, &FileStream::Destroy);
		g_signal_connect (message, "wrote-chunk", G_CALLBACK (&FileStream::WroteChunk), stream);
		g_signal_connect (message, "finished", G_CALLBACK (&FileStream::Ended), stream);
		g_signal_connect (message, "disconnected", G_CALLBACK (&FileStream::Ended), stream);
		// The first chunk must be added by hand, since "wrote-chunk" comes only after something
		// was written.
		stream->AppendNext ();
	}
};

ContentServer::ContentServer (const std::filesystem::path& contentFolder) : ContentServer (contentFolder, Options {})
{
}

ContentServer::ContentServer (const std::filesystem::path& contentFolder, const Options& options) :
	impl (std::make_unique<Impl> (contentFolder, options))
{
	ConnectionListener::RaiseDescriptorLimit ();
	// A null path makes this the handler for all paths. It is in place before listening starts, so
	// an accepted request finds it.
	soup_server_add_handler (impl->server.Get (), nullptr, &Impl::Handle, impl.get (), nullptr);
	std::string error;
	impl->port = impl->listener->Listen (error);
	// Port 0 means failure: `address` stays empty, so IsRunning is false, and the status tells
	// why.
	if (impl->port == 0) {
		status = KR::ErrorStatus (1, KR::UniString ("the content server cannot listen: " + error));
		return;
	}
	address = "http://127.0.0.1:" + std::to_string (impl->port);
	// Impl keeps its own copy because the request handler is given the Impl alone.
	impl->address = address;
}

// Defined here, where Impl is complete, as the unique_ptr must be able to delete it.
ContentServer::~ContentServer () = default;

}
