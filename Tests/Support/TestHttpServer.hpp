#pragma once

#include "KR/GLibHandles.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Testing {

// The tests' HTTP server: libsoup on a free loopback port, on this thread's main loop. It answers
// the paths a test scripts (Script) as told, and misbehaves on purpose on these, one way per path:
//   /status/<n>           answers status n with a JSON error body
//   /stall                reads the request and never answers
//   /drip                 announces 1 MB and sends 2 bytes every 500 ms
//   /malformed-json       "200 OK" with a body that is not JSON
//   /endless              a chunked body that never ends
//   /oversized/<n>        announces n bytes and sends ten times as many
//   /gzip/<n>             n bytes of file content, gzip-encoded, Content-Length of the encoding
//   /gzip-bomb            a small gzip body that expands to 64 MB
//   /redirect?to=<address> a redirect to the address, e.g. file:///etc/passwd
//   /loop                 a redirect to itself, forever
//   /hop/<n>?to=<address> n redirects before one to the address
//   /half/<n>             announces n bytes, sends 1,000 and closes the connection
//   /update-feed          an update feed whose package is announced at 1,000 bytes and is /endless
// "refused" is an address where nothing listens: RefusedAddress ().
class TestHttpServer final {
public:
	struct Answer {
		unsigned status = SOUP_STATUS_OK;
		std::string contentType = "application/json";
		std::string body;
	};

	TestHttpServer ()
	{
		soup_server_add_handler (server.Get (), nullptr, &TestHttpServer::Handle, this, nullptr);
		address = ListenOnLoopback (server.Get ());
	}
	~TestHttpServer () { soup_server_disconnect (server.Get ()); }
	TestHttpServer (const TestHttpServer&) = delete;
	TestHttpServer& operator= (const TestHttpServer&) = delete;
	TestHttpServer (TestHttpServer&&) = delete;
	TestHttpServer& operator= (TestHttpServer&&) = delete;

	// From now on `path` gets this answer, in place of an earlier one or a misbehaviour.
	void Script (const std::string& path, Answer answer) { scripted[path] = std::move (answer); }

	static std::string RefusedAddress () { return "http://127.0.0.1:1"; }

	// The bytes of file content the gzip routes stand for (decoded).
	static std::string FileBytes (std::size_t size)
	{
		std::string bytes (size, '\0');
		for (std::size_t i = 0; i < size; ++i)
			bytes[i] = static_cast<char> ((i * 7919) % 251);
		return bytes;
	}

	static std::string Gzip (const std::string& bytes)
	{
		auto compressor =
			KR::GObjectHandle<GZlibCompressor>::Adopt (g_zlib_compressor_new (G_ZLIB_COMPRESSOR_FORMAT_GZIP, 9));
		auto memory = KR::GObjectHandle<GOutputStream>::Adopt (g_memory_output_stream_new_resizable ());
		auto out = KR::GObjectHandle<GOutputStream>::Adopt (
			g_converter_output_stream_new (memory.Get (), G_CONVERTER (compressor.Get ())));
		g_output_stream_write_all (out.Get (), bytes.data (), bytes.size (), nullptr, nullptr, nullptr);
		g_output_stream_close (out.Get (), nullptr, nullptr);
		auto* written = G_MEMORY_OUTPUT_STREAM (memory.Get ());
		return std::string (static_cast<const char*> (g_memory_output_stream_get_data (written)),
							g_memory_output_stream_get_data_size (written));
	}

	// "http://127.0.0.1:<port>".
	std::string address;
	int requests = 0;

private:
	static void FreeUriList (GSList* uris) { g_slist_free_full (uris, reinterpret_cast<GDestroyNotify> (g_uri_unref)); }

	static std::string ListenOnLoopback (SoupServer* server)
	{
		KR::GErrorHandle error;
		EXPECT_TRUE (soup_server_listen_local (server, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, error.Out ()))
			<< (error ? error->message : "");
		KR::GLibHandle<GSList, FreeUriList> uris (soup_server_get_uris (server));
		if (!uris)
			return {};
		return "http://127.0.0.1:" + std::to_string (g_uri_get_port (static_cast<GUri*> (uris->data)));
	}

	// Takes the connection from the server, writes a head that announces `announced` bytes and
	// fewer of them, and closes it: an answer cut off half way.
	static void SendHalfAndClose (SoupServerMessage* message, std::int64_t announced)
	{
		auto connection = KR::GObjectHandle<GIOStream>::Adopt (soup_server_message_steal_connection (message));
		if (!connection)
			return;
		std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
							 std::to_string (announced) + "\r\nConnection: close\r\n\r\n" + std::string (1000, 'x');
		GOutputStream* out = g_io_stream_get_output_stream (connection.Get ());
		g_output_stream_write_all (out, answer.data (), answer.size (), nullptr, nullptr, nullptr);
		g_io_stream_close (connection.Get (), nullptr, nullptr);
	}

	static void RespondGzipped (SoupServerMessage* message, const std::string& encoded)
	{
		soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
		soup_message_headers_replace (soup_server_message_get_response_headers (message), "Content-Encoding", "gzip");
		soup_server_message_set_response (message, "application/octet-stream", SOUP_MEMORY_COPY, encoded.data (),
										  encoded.size ());
	}

	static std::string QueryValue (GHashTable* query, const char* name)
	{
		const char* value = query != nullptr ? static_cast<const char*> (g_hash_table_lookup (query, name)) : nullptr;
		return value != nullptr ? value : "";
	}

	// Appends `chunk` whenever the last one is written, until `left` is used up (forever if < 0).
	struct Feeder {
		SoupServerMessage* message;
		std::string chunk;
		std::int64_t left;
		guint timer = 0;
		guint delayMs = 0;
		bool ended = false;

		void Append ()
		{
			SoupMessageBody* body = soup_server_message_get_response_body (message);
			std::size_t count = left < 0 ? chunk.size () : std::min<std::size_t> (chunk.size (), left);
			soup_message_body_append (body, SOUP_MEMORY_COPY, chunk.data (), count);
			if (left >= 0) {
				left -= static_cast<std::int64_t> (count);
				if (left == 0)
					soup_message_body_complete (body);
			}
		}
		static gboolean Later (gpointer data)
		{
			auto* feeder = static_cast<Feeder*> (data);
			feeder->timer = 0;
			if (!feeder->ended) {
				feeder->Append ();
				soup_server_message_unpause (feeder->message);
			}
			return G_SOURCE_REMOVE;
		}
		static void Wrote (SoupServerMessage*, gpointer data)
		{
			auto* feeder = static_cast<Feeder*> (data);
			if (feeder->ended || feeder->left == 0 || feeder->timer != 0)
				return;
			if (feeder->delayMs == 0) {
				feeder->Append ();
				return;
			}
			soup_server_message_pause (feeder->message);
			feeder->timer = g_timeout_add (feeder->delayMs, &Feeder::Later, feeder);
		}
		static void Ended (SoupServerMessage*, gpointer data)
		{
			auto* feeder = static_cast<Feeder*> (data);
			feeder->ended = true;
			if (feeder->timer != 0)
				g_source_remove (feeder->timer);
			feeder->timer = 0;
		}
		static void Destroy (gpointer data)
		{
			Ended (nullptr, data);
			delete static_cast<Feeder*> (data);
		}
	};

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
		soup_message_body_set_accumulate (soup_server_message_get_response_body (message), FALSE);
		auto* feeder = new Feeder {message, std::move (chunk), total};
		feeder->delayMs = delayMs;
		g_object_set_data_full (G_OBJECT (message), "misbehaving-feeder", feeder, &Feeder::Destroy);
		g_signal_connect (message, "wrote-chunk", G_CALLBACK (&Feeder::Wrote), feeder);
		g_signal_connect (message, "finished", G_CALLBACK (&Feeder::Ended), feeder);
		g_signal_connect (message, "disconnected", G_CALLBACK (&Feeder::Ended), feeder);
		feeder->Append ();
	}

	static void Handle (SoupServer*, SoupServerMessage* message, const char* path, GHashTable* query, gpointer data)
	{
		auto* self = static_cast<TestHttpServer*> (data);
		++self->requests;
		std::string p = path;
		auto number = [&] (std::size_t prefix) { return std::stoll (p.substr (prefix)); };
		if (auto found = self->scripted.find (p); found != self->scripted.end ()) {
			const Answer& answer = found->second;
			soup_server_message_set_status (message, answer.status, nullptr);
			if (!answer.body.empty () || answer.status == SOUP_STATUS_OK)
				soup_server_message_set_response (message, answer.contentType.c_str (), SOUP_MEMORY_COPY,
												  answer.body.data (), answer.body.size ());
		} else if (p.starts_with ("/status/")) {
			std::string body = R"({"error":{"status":)" + p.substr (8) + "}}";
			soup_server_message_set_status (message, static_cast<guint> (number (8)), nullptr);
			soup_server_message_set_response (message, "application/json", SOUP_MEMORY_COPY, body.data (),
											  body.size ());
		} else if (p == "/stall") {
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
			Feed (message, std::string (64UL * 1024, 'o'), announced * 10, -1, 0);
		} else if (p.starts_with ("/gzip/")) {
			RespondGzipped (message, Gzip (FileBytes (static_cast<std::size_t> (number (6)))));
		} else if (p == "/gzip-bomb") {
			static const std::string bomb = Gzip (std::string (64UL * 1024 * 1024, '\0'));
			RespondGzipped (message, bomb);
		} else if (p == "/update-feed") {
			std::string body = R"({"latest":{"version":"99.0.0","packageUrl":")" + self->address +
							   R"(/endless","size":1000,"sha256":")" + std::string (64, '0') + R"("}})";
			soup_server_message_set_status (message, SOUP_STATUS_OK, nullptr);
			soup_server_message_set_response (message, "application/json", SOUP_MEMORY_COPY, body.data (),
											  body.size ());
		} else if (p == "/redirect") {
			std::string target = QueryValue (query, "to");
			soup_server_message_set_redirect (message, SOUP_STATUS_FOUND, target.empty () ? "/" : target.c_str ());
		} else if (p == "/loop") {
			soup_server_message_set_redirect (message, SOUP_STATUS_FOUND, "/loop");
		} else if (p.starts_with ("/hop/")) {
			std::int64_t left = number (5);
			std::string target = QueryValue (query, "to");
			std::string next = left > 0 ? "/hop/" + std::to_string (left - 1) : target;
			if (left > 0) {
				GUri* uri = soup_server_message_get_uri (message);
				if (const char* rest = g_uri_get_query (uri))
					next += std::string ("?") + rest;
			}
			soup_server_message_set_redirect (message, SOUP_STATUS_TEMPORARY_REDIRECT, next.c_str ());
		} else if (p.starts_with ("/half/")) {
			SendHalfAndClose (message, number (6));
		} else {
			soup_server_message_set_status (message, SOUP_STATUS_NOT_FOUND, nullptr);
		}
	}

	KR::GObjectHandle<SoupServer> server = KR::GObjectHandle<SoupServer>::Adopt (soup_server_new (nullptr, nullptr));
	std::map<std::string, Answer> scripted;
};

}
