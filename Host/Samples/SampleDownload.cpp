/*
 * Downloads one web address into a temporary file without blocking, as a chain of main-loop
 * callbacks: Start queues Begin, which opens the file and sends the request, then Answered follows
 * redirects or begins the loop of Read and Received that runs until the body ends. The queued
 * start, the request and each read hold a Token, so the object outlives its owner's last reference
 * until that step has run. Endings go through Finish, which acts once, and Conclude, which hands
 * the file to the listener or deletes it. Cancel leaves the ending to a later step, while Detach
 * ends at once without telling the listener.
 */
#include "Samples/SampleDownload.hpp"

#include "KR/CallbackGuard.hpp"
#include "KR/GLibHandles.hpp"
#include "KRUtils/Browser.hpp"
#include <libsoup/soup.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace Host {

namespace {

constexpr gsize chunkSize = 64UL * 1024;

// The same rule as every other address the module or the host opens.
bool IsHttpScheme (GUri* uri)
{
	KR::GCharHandle text (g_uri_to_string (uri));
	return text && KRUtils::IsWebUrl (KR::UniString (text.Get ()));
}

bool IsRedirect (guint status)
{
	return status == SOUP_STATUS_MOVED_PERMANENTLY || status == SOUP_STATUS_FOUND || status == SOUP_STATUS_SEE_OTHER ||
		   status == SOUP_STATUS_TEMPORARY_REDIRECT || status == SOUP_STATUS_PERMANENT_REDIRECT;
}

bool WriteAll (int fd, const char* data, gsize size)
{
	// One write may take only part: of 65536 bytes 40000 may go first, and the loop then sends the
	// other 25536. On false, errno still holds the cause, which Received puts in its message.
	while (size > 0) {
		ssize_t written = ::write (fd, data, size);
		if (written < 0) {
			if (errno == EINTR)
				continue;
			return false;
		}
		data += written;
		size -= static_cast<gsize> (written);
	}
	return true;
}

}

// Keeps the download alive while a main-loop callback is pending.
struct SampleDownload::Token {
	std::shared_ptr<SampleDownload> download;
};

struct SampleDownload::Impl {
	SampleDownload& self;
	KR::GObjectHandle<SoupSession> session;
	IListener* listener;
	std::filesystem::path folder;
	Options options;
	KR::GObjectHandle<GCancellable> cancellable = KR::GObjectHandle<GCancellable>::Adopt (g_cancellable_new ());
	KR::GObjectHandle<SoupMessage> message;
	KR::GUriHandle uri;
	KR::GObjectHandle<GInputStream> stream;
	int fd = -1;
	// While this is set, the file on disk is ours to delete; Conclude empties it when the listener
	// takes the file over.
	std::filesystem::path temporary;
	goffset received = 0;	 // bytes written to the file (decoded)
	goffset transferred = 0; // bytes of the body as sent, before any content decoding
	goffset total = -1;		 // the announced length of the body as sent
	goffset windowStart = 0; // `transferred` when the current throughput window began
	guint throughputTimer = 0;
	int lastPercent = -1;
	int redirects = 0;
	bool finished = false;

	Impl (SampleDownload& self, SoupSession* session, IListener& listener, const std::filesystem::path& folder,
		  const Options& options) :
		self (self),
		session (KR::GObjectHandle<SoupSession>::Take (session)), listener (&listener), folder (folder),
		options (options)
	{
	}

	~Impl ()
	{
		// The timer holds a bare pointer to this object and no token, so it must not outlive it.
		StopThroughputTimer ();
		CloseFile ();
		if (!temporary.empty ())
			::unlink (temporary.c_str ());
		DropStream ();
		ReleaseMessage ();
	}

	gpointer NewToken () { return new Token {self.shared_from_this ()}; }

	static std::unique_ptr<Token> Adopt (gpointer data) { return std::unique_ptr<Token> (static_cast<Token*> (data)); }

	void CloseFile ()
	{
		if (fd >= 0)
			::close (fd);
		fd = -1;
	}

	void StopThroughputTimer ()
	{
		if (throughputTimer != 0)
			g_source_remove (throughputTimer);
		throughputTimer = 0;
	}

	void Finish (Outcome outcome, const std::string& reason)
	{
		if (finished)
			return;
		// Set before anything else, since the listener may call Detach from OnFinished and come
		// back here.
		finished = true;
		StopThroughputTimer ();
		g_cancellable_cancel (cancellable.Get ());
		if (outcome == Outcome::Success) {
			// Only bytes that reached the disk count as a finished download.
			bool written = ::fsync (fd) == 0;
			// close stands first so that it runs even after a failed fsync; fd is then cleared to
			// keep CloseFile from closing the same number again.
			written = ::close (fd) == 0 && written;
			fd = -1;
			if (!written) {
				Conclude (Outcome::Failed, std::string ("cannot write the download: ") + std::strerror (errno));
				return;
			}
		}
		Conclude (outcome, reason);
	}

	void Conclude (Outcome outcome, const std::string& reason)
	{
		CloseFile ();
		std::filesystem::path file;
		if (outcome == Outcome::Success)
			file = std::exchange (temporary, {});
		else if (!temporary.empty ()) {
			::unlink (temporary.c_str ());
			temporary.clear ();
		}
		// Cleared before the call, so OnFinished comes at most once. With no listener left, a
		// finished file has no taker and is deleted.
		IListener* told = std::exchange (listener, nullptr);
		if (told != nullptr)
			told->OnFinished (self, outcome, file, reason);
		else if (!file.empty ())
			::unlink (file.c_str ());
	}

	void FinishWithError (const GError* error, const char* what)
	{
		// A cancelled GLib operation arrives as an ordinary error; telling it apart here is how
		// Cancel ends as Cancelled and not as Failed. A null error gives Failed.
		bool cancelled = g_error_matches (error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
		std::string reason = std::string (what) + ": " + (error != nullptr ? error->message : "unknown error");
		Finish (cancelled ? Outcome::Cancelled : Outcome::Failed, reason);
	}

	static gboolean Begin (gpointer data)
	{
		// The token is only borrowed: the idle source deletes it through the function given in
		// Start, whereas Sent and ReadDone adopt theirs.
		Impl& impl = *static_cast<Token*> (data)->download->impl;
		KR_GUARDED ("sample download", [&] { impl.DoBegin (); });
		return G_SOURCE_REMOVE;
	}

	void DoBegin ()
	{
		if (g_cancellable_is_cancelled (cancellable.Get ())) {
			Finish (Outcome::Cancelled, "cancelled");
			return;
		}
		if (listener != nullptr)
			listener->OnStarted (self);
		// OnStarted may have called Detach, which finishes the download before there is a file. A
		// Cancel from there is noticed by the send instead.
		if (finished)
			return;
		KR::GErrorHandle error;
		uri.Reset (g_uri_parse (self.url.ToCString (), static_cast<GUriFlags> (SOUP_HTTP_URI_FLAGS), error.Out ()));
		if (!uri) {
			FinishWithError (error.Get (), "not an address");
			return;
		}
		if (!IsHttpScheme (uri.Get ())) {
			Finish (Outcome::Failed, "only http and https addresses are downloaded");
			return;
		}
		std::error_code folderError;
		std::filesystem::create_directories (folder, folderError);
		std::string pattern = (folder / (std::string (temporaryPrefix) + "XXXXXX")).string ();
		fd = g_mkstemp_full (pattern.data (), O_WRONLY | O_CLOEXEC, 0644);
		if (fd < 0) {
			Finish (Outcome::Failed, std::string ("cannot create the download file: ") + std::strerror (errno));
			return;
		}
		temporary = pattern;
		// The window also covers a server that never answers at all.
		if (options.minBytesPerSecond > 0 && options.throughputWindowMs > 0)
			throughputTimer = g_timeout_add (options.throughputWindowMs, &Impl::CheckThroughput, this);
		Send ();
	}

	// The session may hold the message a while longer; it must not reach this object then.
	void ReleaseMessage ()
	{
		if (!message)
			return;
		g_signal_handlers_disconnect_by_data (message.Get (), this);
		message.Reset ();
	}

	void Send ()
	{
		ReleaseMessage ();
		// Each message counts its own bytes from zero. An old windowStart of 3000 against a new
		// count of 500 would give -2500 and fail the throughput check.
		transferred = 0;
		windowStart = 0;
		message = KR::GObjectHandle<SoupMessage>::Adopt (soup_message_new_from_uri (SOUP_METHOD_GET, uri.Get ()));
		// The metrics count the body's bytes as they come off the network, before the content
		// decoder: the announced length counts these.
		soup_message_add_flags (
			message.Get (), static_cast<SoupMessageFlags> (SOUP_MESSAGE_NO_REDIRECT | SOUP_MESSAGE_COLLECT_METRICS));
		soup_session_send_async (session.Get (), message.Get (), G_PRIORITY_DEFAULT, cancellable.Get (), &Impl::Sent,
								 NewToken ());
	}

	static void Sent (GObject* source, GAsyncResult* result, gpointer data)
	{
		std::unique_ptr<Token> token = Adopt (data);
		Impl& impl = *token->download->impl;
		KR::GErrorHandle error;
		auto body = KR::GObjectHandle<GInputStream>::Adopt (
			soup_session_send_finish (SOUP_SESSION (source), result, error.Out ()));
		KR_GUARDED ("sample download", [&] {
			if (!body) {
				impl.FinishWithError (error.Get (), "the request failed");
				return;
			}
			impl.stream = std::move (body);
			impl.Answered ();
		});
	}

	void DropStream ()
	{
		if (!stream)
			return;
		// No cancellable is passed, because ours may be cancelled by now and would stop the close.
		// The pending close holds its own reference to the stream.
		g_input_stream_close_async (stream.Get (), G_PRIORITY_DEFAULT, nullptr, nullptr, nullptr);
		stream.Reset ();
	}

	void Answered ()
	{
		if (finished || listener == nullptr) {
			Finish (Outcome::Cancelled, "cancelled");
			return;
		}
		guint status = soup_message_get_status (message.Get ());
		SoupMessageHeaders* headers = soup_message_get_response_headers (message.Get ());
		if (IsRedirect (status)) {
			DropStream ();
			const char* location = soup_message_headers_get_one (headers, "Location");
			if (location == nullptr) {
				Finish (Outcome::Failed, "a redirect without a target");
				return;
			}
			// With maxRedirects 3 the fourth redirect fails; with 0 the first one does.
			if (++redirects > options.maxRedirects) {
				Finish (Outcome::Failed, "too many redirects");
				return;
			}
			KR::GErrorHandle error;
			// The target may be relative: "/b" taken against the current address keeps its scheme
			// and host. The result becomes the base for the next redirect and goes through the
			// scheme check again, which is possible because libsoup is told not to follow
			// redirects itself.
			KR::GUriHandle target (g_uri_parse_relative (uri.Get (), location,
														 static_cast<GUriFlags> (SOUP_HTTP_URI_FLAGS), error.Out ()));
			if (!target) {
				FinishWithError (error.Get (), "a redirect to no valid address");
				return;
			}
			uri = std::move (target);
			if (!IsHttpScheme (uri.Get ())) {
				Finish (Outcome::Failed, "a redirect to an address that is not http or https");
				return;
			}
			Send ();
			return;
		}
		if (!SOUP_STATUS_IS_SUCCESSFUL (status)) {
			Finish (Outcome::Failed, "the server answered " + std::to_string (status));
			return;
		}
		// For a chunked body, or one without a length, total stays -1, which turns off the length
		// checks and the progress reports.
		if (soup_message_headers_get_encoding (headers) == SOUP_ENCODING_CONTENT_LENGTH)
			total = soup_message_headers_get_content_length (headers);
		// Without content coding the announced length is the file's size and can be refused
		// before a byte is written.
		if (options.maxBytes > 0 && total > 0 && !IsContentEncoded (headers) &&
			static_cast<std::uint64_t> (total) > options.maxBytes) {
			Finish (Outcome::Failed, "the file is larger than downloads may be");
			return;
		}
		Read ();
	}

	static bool IsContentEncoded (SoupMessageHeaders* headers)
	{
		// With a coding such as gzip the announced length counts packed bytes, so Answered cannot
		// hold it against maxBytes; Received checks the decoded size as it grows.
		const char* coding = soup_message_headers_get_one (headers, "Content-Encoding");
		return coding != nullptr && g_ascii_strcasecmp (coding, "identity") != 0;
	}

	void CountTransferred ()
	{
		SoupMessageMetrics* metrics = message ? soup_message_get_metrics (message.Get ()) : nullptr;
		if (metrics != nullptr)
			transferred = static_cast<goffset> (soup_message_metrics_get_response_body_bytes_received (metrics));
	}

	static gboolean CheckThroughput (gpointer data)
	{
		auto* impl = static_cast<Impl*> (data);
		impl->CountTransferred ();
		// A rate of 1000 bytes per second over a window of 5000 ms needs 5000 bytes; exactly 5000
		// still passes and starts the next window.
		goffset needed =
			static_cast<goffset> (impl->options.minBytesPerSecond * impl->options.throughputWindowMs / 1000);
		if (impl->transferred - impl->windowStart >= needed) {
			impl->windowStart = impl->transferred;
			return G_SOURCE_CONTINUE;
		}
		// Cleared so that Finish does not remove the source that is running; the return value
		// below does that.
		impl->throughputTimer = 0;
		KR_GUARDED ("sample download", [&] { impl->Finish (Outcome::Failed, "the server sends too slowly"); });
		return G_SOURCE_REMOVE;
	}

	void Read ()
	{
		g_input_stream_read_bytes_async (stream.Get (), chunkSize, G_PRIORITY_DEFAULT, cancellable.Get (),
										 &Impl::ReadDone, NewToken ());
	}

	static void ReadDone (GObject* source, GAsyncResult* result, gpointer data)
	{
		std::unique_ptr<Token> token = Adopt (data);
		Impl& impl = *token->download->impl;
		KR::GErrorHandle error;
		KR::GBytesHandle bytes (g_input_stream_read_bytes_finish (G_INPUT_STREAM (source), result, error.Out ()));
		KR_GUARDED ("sample download", [&] {
			if (!bytes)
				impl.FinishWithError (error.Get (), "the transfer broke off");
			else
				impl.Received (bytes.Get ());
		});
	}

	void Received (GBytes* bytes)
	{
		if (finished)
			return;
		gsize size = 0;
		const char* data = static_cast<const char*> (g_bytes_get_data (bytes, &size));
		CountTransferred ();
		if (size == 0) {
			// A server that closes early without an error from the stream is caught here.
			if (total >= 0 && transferred != total) {
				Finish (Outcome::Failed, "the transfer ended early");
				return;
			}
			// An empty answer (a 204, a 200 without a body) is no sample, and a file of another
			// size than its record names is not the one the page offered.
			if (received == 0) {
				Finish (Outcome::Failed, "the server sent an empty file");
				return;
			}
			if (options.expectedBytes > 0 && static_cast<std::uint64_t> (received) != options.expectedBytes) {
				Finish (Outcome::Failed, "the file has " + std::to_string (received) + " bytes instead of " +
											 std::to_string (options.expectedBytes));
				return;
			}
			DropStream ();
			Finish (Outcome::Success, {});
			return;
		}
		if (total >= 0 && transferred > total) {
			Finish (Outcome::Failed, "the server sent more than it announced");
			return;
		}
		// The count is of decoded bytes, so this also stops a small coded body that unpacks past
		// the limit. With maxBytes 1000, 900 received and a block of 200, the download ends before
		// the block is written.
		if (options.maxBytes > 0 && static_cast<std::uint64_t> (received) + size > options.maxBytes) {
			Finish (Outcome::Failed, "the file is larger than downloads may be");
			return;
		}
		if (!WriteAll (fd, data, size)) {
			Finish (Outcome::Failed, std::string ("cannot write the download: ") + std::strerror (errno));
			return;
		}
		received += static_cast<goffset> (size);
		if (total > 0) {
			// Rounded down: 50 of 200 gives 25, and 399 of 400 gives 99. As lastPercent starts at
			// -1, even 0 is told, while blocks that leave the percentage unchanged are not.
			int percent = static_cast<int> (std::min<goffset> (transferred, total) * 100 / total);
			if (percent != lastPercent && listener != nullptr) {
				lastPercent = percent;
				listener->OnProgress (self, percent);
			}
		}
		// OnProgress may have called Detach, which closed the file; no further read may start
		// then.
		if (!finished)
			Read ();
	}
};

SampleDownload::SampleDownload (SoupSession* session, IListener& listener, const KR::UniString& key,
								const KR::UniString& url, const std::filesystem::path& folder, const Options& options) :
	key (key),
	url (url), impl (std::make_unique<Impl> (*this, session, listener, folder, options))
{
}

SampleDownload::~SampleDownload () = default;

std::shared_ptr<SampleDownload> SampleDownload::Start (SoupSession* session, IListener& listener,
													   const KR::UniString& key, const KR::UniString& url,
													   const std::filesystem::path& folder, const Options& options)
{
	std::shared_ptr<SampleDownload> download (new SampleDownload (session, listener, key, url, folder, options));
	// Begin runs from the main loop, so a caller on that thread holds the returned pointer before
	// OnStarted comes. The last argument deletes the token even if the source is removed without
	// having run.
	g_idle_add_full (G_PRIORITY_DEFAULT_IDLE, &Impl::Begin, download->impl->NewToken (),
					 [] (gpointer data) { delete static_cast<Token*> (data); });
	return download;
}

void SampleDownload::Cancel ()
{
	// Only asks: the listener is told later, once DoBegin or the pending request or read sees the
	// cancellation.
	g_cancellable_cancel (impl->cancellable.Get ());
}

void SampleDownload::Detach ()
{
	impl->listener = nullptr;
	g_cancellable_cancel (impl->cancellable.Get ());
	// Nobody takes the partial file any more, and the main loop that would end the transfer may
	// not run again (the host is leaving): it goes now.
	impl->Finish (Outcome::Cancelled, "cancelled");
}

}
