/*
 * Runs a content server inside the test process and checks it when connections are many, idle or
 * half sent, when descriptors run out, when links lead out of the uploads and when the Host header
 * carries another name. RawClient opens plain TCP connections that can be left unfinished, while
 * Fetch makes the whole requests whose status, headers and body are compared. A connected
 * RawClient never waits, so the tests run the main loop between its calls before they look at the
 * outcome. The descriptor limit belongs to the whole process, so the tests that lower it also set
 * it back.
 */
#include "Host/HostTestSupport.hpp"

#include "ContentServer/ContentServer.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

using HostTesting::Fetch;
using HostTesting::HttpAnswer;
using HostTesting::RunMainLoopFor;
using HostTesting::RunMainLoopUntil;
using HostTesting::TemporaryFolder;
using namespace std::chrono_literals;

// A path the server answers with 200 and a body holding "title". The tests use it to see that the
// server still serves, and look for "title" in refused answers to see that no content went out.
const std::string newsQuery = "/api/homescreen/pq27/full/int/news";

std::uint16_t PortOf (const std::string& address)
{
	return static_cast<std::uint16_t> (std::stoi (address.substr (address.rfind (':') + 1)));
}

// A bare TCP client, to hold connections open, send half a request or nothing at all.
class RawClient final {
public:
	// With connectNow false only the socket is made. It takes its descriptor at once, and Connect
	// can follow later, when new descriptors are scarce.
	explicit RawClient (std::uint16_t port, bool connectNow = true)
	{
		socket = KR::GObjectHandle<GSocket>::Adopt (
			g_socket_new (G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, nullptr));
		if (connectNow)
			Connect (port);
	}
	void Connect (std::uint16_t port)
	{
		if (!socket)
			return;
		auto loopback = KR::GObjectHandle<GInetAddress>::Adopt (g_inet_address_new_loopback (G_SOCKET_FAMILY_IPV4));
		auto address = KR::GObjectHandle<GSocketAddress>::Adopt (g_inet_socket_address_new (loopback.Get (), port));
		// Without waiting: a server that does not accept would keep the test here.
		g_socket_set_blocking (socket.Get (), FALSE);
		KR::GErrorHandle error;
		// A connect that does not wait may report PENDING while the handshake is still under way.
		// That counts as connected too, so the flag says the attempt was started, not that the
		// server has accepted it.
		connected = g_socket_connect (socket.Get (), address.Get (), nullptr, error.Out ()) ||
					g_error_matches (error.Get (), G_IO_ERROR, G_IO_ERROR_PENDING);
	}
	~RawClient ()
	{
		if (socket)
			g_socket_close (socket.Get (), nullptr);
	}
	// The destructor closes the socket, so a copy would close it under the other owner. There is
	// no move either, which is why the tests keep clients in vectors through unique_ptr.
	RawClient (const RawClient&) = delete;
	RawClient& operator= (const RawClient&) = delete;

	bool IsConnected () const { return connected; }
	// The result is ignored, so sending on a connection the server has already closed does not
	// fail a test. The dripping client relies on this, as it goes on sending until all three
	// clients are closed.
	void Send (const std::string& bytes)
	{
		g_socket_send (socket.Get (), bytes.data (), bytes.size (), nullptr, nullptr);
	}

	// True once the server has closed its end (everything it sent is read and dropped).
	bool ClosedByServer ()
	{
		char buffer[4096];
		// Needs the non-blocking mode set by Connect; on a blocking socket the receive would wait
		// for data and hold up the main loop.
		for (;;) {
			KR::GErrorHandle error;
			gssize got = g_socket_receive (socket.Get (), buffer, sizeof (buffer), nullptr, error.Out ());
			if (got > 0)
				continue;
			// WOULD_BLOCK means the connection is open with nothing left to read. Zero is an
			// orderly end, and any other error, such as a reset, counts as closed as well.
			return !(got < 0 && g_error_matches (error.Get (), G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK));
		}
	}

private:
	KR::GObjectHandle<GSocket> socket;
	bool connected = false;
};

// Counts the entries of /proc/self/fd, one of which is the descriptor the iterator itself opens to
// read the folder. If the folder cannot be opened the iterator starts at its end and the result is
// 0.
int OpenDescriptors ()
{
	int count = 0;
	std::error_code error;
	for (auto it = std::filesystem::directory_iterator ("/proc/self/fd", error);
		 it != std::filesystem::directory_iterator (); ++it)
		++count;
	return count;
}

Host::ContentServer::Options Limits (unsigned maxConnections, std::chrono::milliseconds requestTimeout,
									 std::chrono::milliseconds idleTimeout)
{
	Host::ContentServer::Options options;
	// Filled by position, so the three values must stay in the order of the fields in limits.
	options.limits = {maxConnections, requestTimeout, idleTimeout};
	return options;
}

TEST (HostContentServerConnections, ServesAgainAfterTheProcessRanOutOfDescriptors)
{
	Host::ContentServer server (HOMESCREEN_HOST_CONTENT_DIR);
	ASSERT_TRUE (server.IsRunning ());
	std::uint16_t port = PortOf (server.GetAddress ());

	// Read after the server is built, because its constructor raises the soft limit; restoring
	// this value brings back the raised limit, not the earlier one.
	rlimit saved {};
	ASSERT_EQ (getrlimit (RLIMIT_NOFILE, &saved), 0);
	rlimit low = saved;
	{
		// The clients' sockets exist before the limit is lowered, so only the server runs out.
		constexpr int clientCount = 40;
		std::vector<std::unique_ptr<RawClient>> clients;
		clients.reserve (clientCount);
		for (int i = 0; i < clientCount; ++i)
			clients.push_back (std::make_unique<RawClient> (port, false));
		// With 60 descriptors counted the limit becomes 68, far too few for the server's ends of
		// 40 connections.
		low.rlim_cur = static_cast<rlim_t> (OpenDescriptors ()) + 8;
		ASSERT_EQ (setrlimit (RLIMIT_NOFILE, &low), 0);
		for (auto& client : clients) {
			client->Connect (port);
			// Connecting works even while the server cannot accept, since the kernel queues the
			// connection for the listening socket.
			EXPECT_TRUE (client->IsConnected ());
			RunMainLoopFor (5ms);
		}
		RunMainLoopFor (200ms);
	}
	ASSERT_EQ (setrlimit (RLIMIT_NOFILE, &saved), 0);
	// The clients went with the block above. This pause gives the server time to take up accepting
	// again before the request that proves it.
	RunMainLoopFor (500ms);

	HttpAnswer answer = Fetch (server.GetAddress () + newsQuery);
	EXPECT_EQ (answer.status, SOUP_STATUS_OK) << answer.error;
}

TEST (HostContentServerConnections, RaisesTheSoftDescriptorLimit)
{
	rlimit limit {};
	ASSERT_EQ (getrlimit (RLIMIT_NOFILE, &limit), 0);
	rlimit low = limit;
	// The soft limit may not exceed the hard one, hence the minimum. With a hard limit of 4096 the
	// soft limit is 256 here and must read 4096 once the server is built.
	low.rlim_cur = std::min<rlim_t> (256, limit.rlim_max);
	ASSERT_EQ (setrlimit (RLIMIT_NOFILE, &low), 0);
	Host::ContentServer server (HOMESCREEN_HOST_CONTENT_DIR);
	rlimit now {};
	ASSERT_EQ (getrlimit (RLIMIT_NOFILE, &now), 0);
	EXPECT_EQ (now.rlim_cur, limit.rlim_max);
	setrlimit (RLIMIT_NOFILE, &limit);
}

TEST (HostContentServerConnections, ClosesIdleAndHalfSentConnections)
{
	Host::ContentServer server (HOMESCREEN_HOST_CONTENT_DIR, Limits (64, 400ms, 400ms));
	ASSERT_TRUE (server.IsRunning ());
	std::uint16_t port = PortOf (server.GetAddress ());
	std::string host = "Host: 127.0.0.1:" + std::to_string (port) + "\r\n";

	// One client sends nothing, one never finishes its request, and one completes a request and
	// then falls idle.
	RawClient silent (port);
	RawClient dripping (port);
	RawClient keptAlive (port);
	keptAlive.Send ("GET " + newsQuery + " HTTP/1.1\r\n" + host + "\r\n");
	// Some 80 bytes without the blank line that ends the headers. At 50 ms a byte, three seconds
	// send about 60 of them, so the request stays unfinished throughout.
	std::string request = "GET " + newsQuery + " HTTP/1.1\r\n" + host + "X-Slow: ";
	std::size_t dripped = 0;
	auto end = std::chrono::steady_clock::now () + 3s;
	bool silentClosed = false, drippingClosed = false, keptAliveClosed = false;
	while (std::chrono::steady_clock::now () < end && !(silentClosed && drippingClosed && keptAliveClosed)) {
		// A byte every 50 ms: never silent for long, never a whole request.
		dripping.Send (std::string (1, request[dripped++ % request.size ()]));
		RunMainLoopFor (50ms);
		// Once set, a flag stays set and its client is not asked again. The dripping client is
		// never quiet for 400 ms, so it is the limit on the whole request that has to end it.
		silentClosed = silentClosed || silent.ClosedByServer ();
		drippingClosed = drippingClosed || dripping.ClosedByServer ();
		keptAliveClosed = keptAliveClosed || keptAlive.ClosedByServer ();
	}
	EXPECT_TRUE (silentClosed);
	EXPECT_TRUE (drippingClosed);
	EXPECT_TRUE (keptAliveClosed) << "an idle kept-alive connection is closed after its request";
	EXPECT_EQ (Fetch (server.GetAddress () + newsQuery).status, SOUP_STATUS_OK);
}

TEST (HostContentServerConnections, KeepsOnlySoManyConnectionsAndDropsTheLongestWaitingOne)
{
	// Timeouts of ten seconds lie far beyond the waits below, so a connection closed here is
	// closed for the count of four and not for its age.
	Host::ContentServer server (HOMESCREEN_HOST_CONTENT_DIR, Limits (4, 10s, 10s));
	std::uint16_t port = PortOf (server.GetAddress ());
	std::vector<std::unique_ptr<RawClient>> held;
	for (int i = 0; i < 4; ++i) {
		held.push_back (std::make_unique<RawClient> (port));
		// Lets the server take in each client before the next one connects, so that held[0] is the
		// one that has waited longest.
		RunMainLoopFor (20ms);
	}
	RawClient extra (port);
	EXPECT_TRUE (RunMainLoopUntil ([&] { return held[0]->ClosedByServer (); }, 2s)) << "the first waited longest";
	RunMainLoopFor (100ms);
	EXPECT_FALSE (extra.ClosedByServer ());
	for (std::size_t i = 1; i < held.size (); ++i)
		EXPECT_FALSE (held[i]->ClosedByServer ()) << i;
	EXPECT_EQ (Fetch (server.GetAddress () + newsQuery).status, SOUP_STATUS_OK);
}

// Another local process that keeps the server full of half-sent requests, opened again every two
// seconds, must not starve the page: with the server's own limits, every page request is answered.
TEST (HostContentServerConnections, HalfSentConnectionsOpenedAgainAndAgainDoNotStarveThePage)
{
	Host::ContentServer server (HOMESCREEN_HOST_CONTENT_DIR);
	ASSERT_TRUE (server.IsRunning ());
	std::uint16_t port = PortOf (server.GetAddress ());
	std::string halfRequest = "GET " + newsQuery + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string (port) + "\r\n";
	std::vector<std::unique_ptr<RawClient>> attackers;
	auto Attack = [&] {
		// The previous 80 connections are closed before new ones are opened, so each round starts
		// afresh.
		attackers.clear ();
		for (int i = 0; i < 80; ++i) {
			attackers.push_back (std::make_unique<RawClient> (port));
			RunMainLoopFor (1ms);
			attackers.back ()->Send (halfRequest);
		}
	};
	int answered = 0;
	auto nextAttack = std::chrono::steady_clock::now ();
	// Each pass takes at least 100 ms, so 45 passes last over 4.5 s and meet at least three rounds
	// of half-sent requests.
	for (int request = 0; request < 45; ++request) {
		if (std::chrono::steady_clock::now () >= nextAttack) {
			Attack ();
			nextAttack = std::chrono::steady_clock::now () + 2s;
		}
		answered += Fetch (server.GetAddress () + newsQuery).status == SOUP_STATUS_OK ? 1 : 0;
		RunMainLoopFor (100ms);
	}
	EXPECT_EQ (answered, 45);
}

// Works on a copy of the content, so that links and files can be added freely. "system" leads out
// of the content altogether, "sideways" and "news.svg" lead to content outside the uploads, and
// "pictures" stays inside them.
class HostContentServerFolder : public testing::Test {
protected:
	void SetUp () override
	{
		std::filesystem::copy (HOMESCREEN_HOST_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
		uploads = content / "uploads";
		std::filesystem::create_directory_symlink ("/etc", uploads / "system");
		std::filesystem::create_directory_symlink (content / "updates", uploads / "sideways");
		std::filesystem::create_symlink (content / "news.json", uploads / "images" / "news.svg");
		std::filesystem::create_directory_symlink (uploads / "images", uploads / "pictures");
		server = std::make_unique<Host::ContentServer> (content);
		ASSERT_TRUE (server->IsRunning ());
	}

	// The order of the members matters: content is built from temporary.path, and the server,
	// declared last, is destroyed before the folder it serves.
	TemporaryFolder temporary;
	std::filesystem::path content = temporary.path / "content";
	std::filesystem::path uploads;
	std::unique_ptr<Host::ContentServer> server;
};

TEST_F (HostContentServerFolder, LinksLeadingOutOfTheUploadsAreNotFollowed)
{
	for (const char* path : {"/uploads/system/passwd", "/uploads/system/hostname", "/uploads/sideways/feed.json",
							 "/uploads/images/news.svg", "/uploads/system/../passwd"}) {
		HttpAnswer answer = Fetch (server->GetAddress () + path);
		EXPECT_TRUE (answer.status == SOUP_STATUS_NOT_FOUND || answer.status == SOUP_STATUS_BAD_REQUEST)
			<< path << " answered " << answer.status;
		// "root:" would come from the system's password file and "title" from the JSON content, so
		// the body is checked even when the status is an error.
		EXPECT_EQ (answer.body.find ("root:"), std::string::npos) << path;
		EXPECT_EQ (answer.body.find ("\"title\""), std::string::npos) << path;
	}
	// A link that stays inside the uploads is as good as the file itself.
	HttpAnswer inside = Fetch (server->GetAddress () + "/uploads/pictures/news-1.svg");
	EXPECT_EQ (inside.status, SOUP_STATUS_OK);
	EXPECT_EQ (inside.headers["content-type"], "image/svg+xml");
}

// The type follows the name's extension in any letter case; the bytes are the whole file, NUL
// bytes and all.
TEST_F (HostContentServerFolder, ServesAnUploadWholeUnderTheTypeOfItsName)
{
	const std::pair<const char*, const char*> cases[] = {
		{"plan.svg", "image/svg+xml"},
		{"PLAN.PNG", "image/png"},
		{"photo.Jpeg", "image/jpeg"},
		{"moving.gif", "image/gif"},
		{"photo.webp", "image/webp"},
		{"list.json", "application/json"},
		{"notes.HTML", "text/html; charset=utf-8"},
		{"archive.zip", "application/octet-stream"},
		{"README", "application/octet-stream"},
	};
	// 204800 bytes with a NUL at index 10 and a different last byte, so a body cut at the NUL or
	// short of its tail does not compare equal.
	std::string bytes (200UL * 1024, 'x');
	bytes[10] = '\0';
	bytes.back () = '!';
	for (const auto& [name, type] : cases) {
		// The temporary stream is closed at the end of this statement, so the file is complete
		// before it is fetched.
		std::ofstream (uploads / name, std::ios::binary) << bytes;
		HttpAnswer answer = Fetch (server->GetAddress () + "/uploads/" + name);
		EXPECT_EQ (answer.status, SOUP_STATUS_OK) << name;
		EXPECT_EQ (answer.headers["content-type"], type) << name;
		EXPECT_EQ (answer.body, bytes) << name;
	}
}

TEST (HostContentServerRequests, AnswersOnlyItsOwnNameAndGrantsNoPrivateNetworkAccess)
{
	Host::ContentServer server (HOMESCREEN_HOST_CONTENT_DIR);
	std::string port = std::to_string (PortOf (server.GetAddress ()));
	// The last case needs a valid port that is not the server's: 4001 gives 4002 and 65535 gives
	// 5536. The result lies between 1 and 60000 and never equals the port it came from.
	const std::vector<std::pair<std::string, guint>> cases {
		{"127.0.0.1:" + port, SOUP_STATUS_OK},
		{"localhost:" + port, SOUP_STATUS_OK},
		{"rebound.example:" + port, SOUP_STATUS_MISDIRECTED_REQUEST},
		{"127.0.0.1.rebound.example:" + port, SOUP_STATUS_MISDIRECTED_REQUEST},
		{"127.0.0.1", SOUP_STATUS_MISDIRECTED_REQUEST},
		{"127.0.0.1:" + std::to_string (PortOf (server.GetAddress ()) % 60000 + 1), SOUP_STATUS_MISDIRECTED_REQUEST},
	};
	for (const auto& [host, expected] : cases) {
		// The connection still goes to the server's real address; only the Host header changes, as
		// when a foreign name resolves to the loopback address.
		HttpAnswer answer = Fetch (server.GetAddress () + newsQuery, nullptr, {{"Host", host}});
		EXPECT_EQ (answer.status, expected) << host;
		if (expected != SOUP_STATUS_OK) {
			EXPECT_EQ (answer.body.find ("\"title\""), std::string::npos) << host;
		}
	}

	// The preflight itself succeeds, but the answer must lack the header by which a browser would
	// let a public page reach a private network.
	HttpAnswer preflight = Fetch (server.GetAddress () + newsQuery, SOUP_METHOD_OPTIONS,
								  {{"Origin", "https://any.example"},
								   {"Access-Control-Request-Method", "GET"},
								   {"Access-Control-Request-Private-Network", "true"}});
	EXPECT_EQ (preflight.status, SOUP_STATUS_NO_CONTENT);
	EXPECT_FALSE (preflight.headers.contains ("access-control-allow-private-network"));
}

}
