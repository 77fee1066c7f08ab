/*
 * Runs a real HTTP server on a free loopback port and picks its behaviour from the request path.
 * Handle either sets a complete response, leaves the message paused, or passes it to Feed for a
 * body sent piece by piece. Feed ties a Feeder to the message, and libsoup's signals then drive
 * it: each written chunk leads to the next one, directly or after a timer. Everything runs on the
 * default main context, so a test has to keep that loop turning while its client waits.
 */
#pragma once

#include "Host/HostTestSupport.hpp"
#include "KR/GLibHandles.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <cstdint>
#include <memory>
#include <string>

namespace HostTesting {

// A server that misbehaves on purpose, one way per path:
//   /status/<n>           answers status n with a JSON error body
//   /stall                reads the request and never answers
//   /drip                 announces 1 MB and sends 2 bytes every 500 ms
//   /malformed-json       "200 OK" with a body that is not JSON
//   /endless              a chunked body that never ends
//   /oversized/<n>        announces n bytes and sends ten times as many
//   /gzip/<n>             n bytes of file content, gzip-encoded, Content-Length of the encoding
//   /gzip-bomb            a small gzip body that expands to 64 MB
//   /redirect?to=<address> a redirect to the address, e.g. file:///etc/passwd
//   /update-feed          an update feed whose package is announced at 1,000 bytes and is /endless
// "refused" is an address where nothing listens: RefusedAddress ().
class MisbehavingServer final {
public:
	MisbehavingServer ()
	{
		// A null path makes Handle the handler for every address. It receives `this` as its data,
		// which is why the object must stay where it is and cannot be copied.
		soup_server_add_handler (server.Get (), nullptr, &MisbehavingServer::Handle, this, nullptr);
		address = ListenOnLoopback (server.Get ());
	}
	// Stops listening and drops the open connections, so requests that were left paused do not
	// outlive the test.
	~MisbehavingServer () { soup_server_disconnect (server.Get ()); }
	MisbehavingServer (const MisbehavingServer&) = delete;
	MisbehavingServer& operator= (const MisbehavingServer&) = delete;

	static std::string RefusedAddress () { return "http://127.0.0.1:1"; }

	// The bytes of file content the gzip routes stand for (decoded).
	static std::string FileBytes (std::size_t size)
	{
		std::string bytes (size, '\0');
		// A fixed pattern, so a test can rebuild the expected content from the size alone. Values
		// run 0, 138, 25, ... and stay below 251; as 251 is prime, the pattern repeats every 251
		// bytes, out of step with power-of-two buffers, so a swapped or lost block shows up.
		for (std::size_t i = 0; i < size; ++i)
			bytes[i] = static_cast<char> ((i * 7919) % 251);
		return bytes;
	}

	static std::string Gzip (const std::string& bytes)
	{
		auto compressor =
			KR::GObjectHandle<GZlibCompressor>::Adopt (g_zlib_compressor_new (G_ZLIB_COMPRESSOR_FORMAT_GZIP, 9));
		// `memory` keeps its own handle because the result is read from it after the converter
		// stream on top has been closed.
		auto memory = KR::GObjectHandle<GOutputStream>::Adopt (g_memory_output_stream_new_resizable ());
		auto out = KR::GObjectHandle<GOutputStream>::Adopt (
			g_converter_output_stream_new (memory.Get (), G_CONVERTER (compressor.Get ())));
		g_output_stream_write_all (out.Get (), bytes.data (), bytes.size (), nullptr, nullptr, nullptr);
		// Closing flushes the compressor and writes the gzip trailer; without it the data would be
		// cut short.
		g_output_stream_close (out.Get (), nullptr, nullptr);
		auto* written = G_MEMORY_OUTPUT_STREAM (memory.Get ());
		return std::string (static_cast<const char*> (g_memory_output_stream_get_data (written)),
							g_memory_output_stream_get_data_size (written));
	}

	std::string address;
	// Counts every request that reaches Handle, unknown paths and followed redirects to this
	// server included.
	int requests = 0;

private:
	// Appends `chunk` whenever the last one is written, until `left` is used up (forever if < 0).
	struct Feeder {
		// Not a counted reference: the message owns the feeder, so it outlives it, and a reference
		// back would keep both alive forever.
		SoupServerMessage* message;
		std::string chunk;
		// Bytes still to send; negative means without end, and 0 means that the body has been
		// completed.
		std::int64_t left;
		guint timer = 0;
		guint delayMs = 0;
		bool ended = false;

		void Append ()
		{
			SoupMessageBody* body = soup_server_message_get_response_body (message);
			// The last piece is cut to what is left: with 10,000 bytes to go and a 65,536-byte
			// chunk, 10,000 are sent.
			std::size_t count = left < 0 ? chunk.size () : std::min<std::size_t> (chunk.size (), left);
			soup_message_body_append (body, SOUP_MEMORY_COPY, chunk.data (), count);
			if (left >= 0) {
				left -= static_cast<std::int64_t> (count);
				// Completing the body tells libsoup that no more chunks follow, so the response
				// can finish.
				if (left == 0)
					soup_message_body_complete (body);
			}
		}
		static gboolean Later (gpointer data)
		{
			auto* feeder = static_cast<Feeder*> (data);
			// Returning G_SOURCE_REMOVE ends this source, so its id is forgotten first; otherwise
			// Ended could try to remove a source that is already gone.
			feeder->timer = 0;
			if (!feeder->ended) {
				feeder->Append ();
				// Wrote paused the message, so the new chunk is not sent until it is resumed.
				soup_server_message_unpause (feeder->message);
			}
			return G_SOURCE_REMOVE;
		}
		static void Wrote (SoupServerMessage*, gpointer data)
		{
			auto* feeder = static_cast<Feeder*> (data);
			// Nothing more is due once the exchange is over or the body is complete, and a running
			// timer already stands for the next chunk.
			if (feeder->ended || feeder->left == 0 || feeder->timer != 0)
				return;
			if (feeder->delayMs == 0) {
				feeder->Append ();
				return;
			}
			// Without the pause libsoup would look for the next chunk at once, before the timer
			// has supplied it.
			soup_server_message_pause (feeder->message);
			feeder->timer = g_timeout_add (feeder->delayMs, &Feeder::Later, feeder);
		}
		static void Ended (SoupServerMessage*, gpointer data)
		{
			auto* feeder = static_cast<Feeder*> (data);
			// Stays set, so a late signal or timer no longer touches the response. Running this
			// twice does no harm, because the timer id is cleared.
			feeder->ended = true;
			if (feeder->timer != 0)
				g_source_remove (feeder->timer);
			feeder->timer = 0;
		}
		static void Destroy (gpointer data)
		{
			// Cancels a waiting timer before the feeder is freed, since that timer holds a pointer
			// to it.
			Ended (nullptr, data);
			delete static_cast<Feeder*> (data);
		}
	};

	// `total` is how much is really sent and `announced` what the Content-Length claims, so the
	// two can disagree. A negative total never ends; a negative announcement means chunked
	// encoding without a length.
	static void Feed (SoupServerMessage* message, std::string chunk, std::int64_t total, std::int64_t announced,
					  guint delayMs)
	{
		soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
		SoupMessageHeaders* headers = soup_server_message_get_response_headers (message);
		soup_message_headers_set_content_type (headers, "application/octet-stream", nullptr);
		if (announced >= 0)
			soup_message_headers_set_content_length (headers, announced);
		else
			soup_message_headers_set_encoding (headers, SOUP_ENCODING_CHUNKED);
		// Written chunks are dropped instead of kept, so an endless body does not fill the memory.
		soup_message_body_set_accumulate (soup_server_message_get_response_body (message), FALSE);
		auto* feeder = new Feeder {message, std::move (chunk), total};
		feeder->delayMs = delayMs;
		// Attaching the feeder to the message ties their lifetimes: Destroy runs when the message
		// is released.
		g_object_set_data_full (G_OBJECT (message), "misbehaving-feeder", feeder, &Feeder::Destroy);
		g_signal_connect (message, "wrote-chunk", G_CALLBACK (&Feeder::Wrote), feeder);
		g_signal_connect (message, "finished", G_CALLBACK (&Feeder::Ended), feeder);
		g_signal_connect (message, "disconnected", G_CALLBACK (&Feeder::Ended), feeder);
		// The first piece is added by hand, because "wrote-chunk" cannot fire before something was
		// written.
		feeder->Append ();
	}

	static void Handle (SoupServer*, SoupServerMessage* message, const char* path, GHashTable* query, gpointer data)
	{
		auto* self = static_cast<MisbehavingServer*> (data);
		++self->requests;
		std::string p = path;
		auto number = [&] (std::size_t prefix) { return std::stoll (p.substr (prefix)); };
		if (p.starts_with ("/status/")) {
			// The number in the path serves as text in the body and as the status: /status/503
			// answers 503 with "status":503.
			std::string body = R"({"error":{"status":)" + p.substr (8) + "}}";
			soup_server_message_set_status (message, static_cast<guint> (number (8)), nullptr);
			soup_server_message_set_response (message, "application/json", SOUP_MEMORY_COPY, body.data (),
											  body.size ());
		} else if (p == "/stall") {
			// A paused message sends nothing until it is resumed, and nothing resumes this one.
			soup_server_message_pause (message);
		} else if (p == "/drip") {
			Feed (message, std::string (2, 'd'), -1, 1024L * 1024, 500);
		} else if (p == "/malformed-json") {
			const std::string body = R"([{"id": 1, "title": "half)";
			soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
			soup_server_message_set_response (message, "application/json", SOUP_MEMORY_COPY, body.data (),
											  body.size ());
		} else if (p == "/endless") {
			Feed (message, std::string (64UL * 1024, 'e'), -1, -1, 0);
		} else if (p.starts_with ("/oversized/")) {
			std::int64_t announced = number (11);
			// The body goes out chunked, without a Content-Length: /oversized/1000 sends 10,000
			// bytes and then ends.
			Feed (message, std::string (64UL * 1024, 'o'), announced * 10, -1, 0);
		} else if (p.starts_with ("/gzip/")) {
			std::string encoded = Gzip (FileBytes (static_cast<std::size_t> (number (6))));
			soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
			soup_message_headers_replace (soup_server_message_get_response_headers (message), "Content-Encoding",
										  "gzip");
			soup_server_message_set_response (message, "application/octet-stream", SOUP_MEMORY_COPY, encoded.data (),
											  encoded.size ());
		} else if (p == "/gzip-bomb") {
			// Built on the first request and kept for the whole process, so the costly compression
			// happens once and the response may point at the bytes without copying them.
			static const std::string bomb = Gzip (std::string (64UL * 1024 * 1024, '\0'));
			soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
			soup_message_headers_replace (soup_server_message_get_response_headers (message), "Content-Encoding",
										  "gzip");
			soup_server_message_set_response (message, "application/octet-stream", SOUP_MEMORY_STATIC, bomb.data (),
											  bomb.size ());
		} else if (p == "/update-feed") {
			std::string body = R"({"latest":{"version":"99.0.0","packageUrl":")" + self->address +
							   R"(/endless","size":1000,"sha256":")" + std::string (64, '0') + R"("}})";
			soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
			soup_server_message_set_response (message, "application/json", SOUP_MEMORY_COPY, body.data (),
											  body.size ());
		} else if (p == "/redirect") {
			const char* target =
				query != nullptr ? static_cast<const char*> (g_hash_table_lookup (query, "to")) : nullptr;
			// Without a "to" parameter the redirect leads to "/", which this server answers with
			// 404.
			soup_server_message_set_redirect (message, SOUP_STATUS_FOUND, target != nullptr ? target : "/");
		} else {
			soup_server_message_set_status (message, SOUP_STATUS_NOT_FOUND, nullptr);
		}
	}

	KR::GObjectHandle<SoupServer> server = KR::GObjectHandle<SoupServer>::Adopt (soup_server_new (nullptr, nullptr));
};

}
