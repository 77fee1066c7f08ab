/*
 * Accepts sockets on the main loop, hands them to the SoupServer and keeps one record per socket,
 * whose single timer serves as request deadline and then as idle deadline. AcceptPending creates
 * and arms a record, the server's request signals stop and restart its timer, and the socket's
 * weak reference ends it. The listening socket is watched by a source; a failed accept swaps that
 * source for a retry timer, and a periodic watchdog restores whatever has been lost.
 */
#include "ContentServer/ConnectionListener.hpp"

#include "KR/Assert.hpp"

#include <cerrno>

#include <sys/resource.h>
#include <sys/socket.h>

namespace Host {

namespace {

constexpr std::chrono::milliseconds acceptRetryDelay {200};
constexpr guint watchdogSeconds = 1;

guint Milliseconds (std::chrono::milliseconds delay)
{
	// A delay of zero or less becomes 1 ms.
	return static_cast<guint> (delay.count () > 0 ? delay.count () : 1);
}

std::uint16_t PortOf (GSocketAddress* address)
{
	if (address == nullptr || !G_IS_INET_SOCKET_ADDRESS (address))
		return 0;
	return g_inet_socket_address_get_port (G_INET_SOCKET_ADDRESS (address));
}

// A listening socket that no longer accepts (closed under us, or in an error state).
bool IsDead (GSocket* socket)
{
	// GLib's flag only knows of a close made through the GSocket, so the kernel is asked too: a
	// descriptor closed or shut down elsewhere makes getsockopt fail or report 0.
	if (socket == nullptr || g_socket_is_closed (socket))
		return true;
	int accepting = 0;
	socklen_t size = sizeof (accepting);
	if (getsockopt (g_socket_get_fd (socket), SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) != 0)
		return true;
	return accepting == 0;
}

}

ConnectionListener::ConnectionListener (SoupServer* server, const Limits& limits) : server (server), limits (limits)
{
	serverHandlers.emplace_back (server, "request-read", G_CALLBACK (&ConnectionListener::OnRequestRead), this);
	serverHandlers.emplace_back (server, "request-finished", G_CALLBACK (&ConnectionListener::OnRequestDone), this);
	serverHandlers.emplace_back (server, "request-aborted", G_CALLBACK (&ConnectionListener::OnRequestDone), this);
}

ConnectionListener::~ConnectionListener ()
{
	// The signals go first, so that no handler runs on a listener being torn down.
	serverHandlers.clear ();
	if (watchdog != 0)
		g_source_remove (watchdog);
	if (retry != 0)
		g_source_remove (retry);
	CloseSocket ();
	for (auto& [socket, connection] : connections) {
		// The server may hold the socket longer than this object lives; without the unref,
		// OnSocketGone would later run on a deleted record.
		g_object_weak_unref (G_OBJECT (socket), &ConnectionListener::OnSocketGone, connection);
		if (connection->timer != 0)
			g_source_remove (connection->timer);
		delete connection;
	}
}

void ConnectionListener::RaiseDescriptorLimit ()
{
	rlimit limit {};
	if (getrlimit (RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
		limit.rlim_cur = limit.rlim_max;
		setrlimit (RLIMIT_NOFILE, &limit);
	}
}

std::uint16_t ConnectionListener::Listen (std::string& error)
{
	if (!OpenSocket (error))
		return 0;
	// Started only once the first opening has worked; after a failure here nothing retries. Call
	// Listen once, as there is room for one watchdog id.
	watchdog = g_timeout_add_seconds (watchdogSeconds, &ConnectionListener::OnWatchdog, this);
	return port;
}

bool ConnectionListener::OpenSocket (std::string& error)
{
	KR::GErrorHandle failure;
	auto socket = KR::GObjectHandle<GSocket>::Adopt (
		g_socket_new (G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, failure.Out ()));
	if (socket) {
		auto loopback = KR::GObjectHandle<GInetAddress>::Adopt (g_inet_address_new_loopback (G_SOCKET_FAMILY_IPV4));
		// The port is 0 the first time, which lets the system choose a free one. The choice is
		// stored below, so a reopening asks for the same port and the address already given out
		// stays valid.
		auto wanted = KR::GObjectHandle<GSocketAddress>::Adopt (g_inet_socket_address_new (loopback.Get (), port));
		// TRUE allows the address to be reused, so old connections still winding down do not block
		// binding to the same port again.
		bool bound = g_socket_bind (socket.Get (), wanted.Get (), TRUE, failure.Out ()) &&
					 g_socket_listen (socket.Get (), failure.Out ());
		if (bound) {
			auto local =
				KR::GObjectHandle<GSocketAddress>::Adopt (g_socket_get_local_address (socket.Get (), failure.Out ()));
			port = PortOf (local.Get ());
		}
		if (!bound || port == 0)
			socket.Reset ();
	}
	if (!socket) {
		error = failure ? failure->message : "the listening socket cannot be opened";
		return false;
	}
	// AcceptPending accepts until the call would block; on a blocking socket that last call would
	// halt the main loop.
	g_socket_set_blocking (socket.Get (), FALSE);
	listening = std::move (socket);
	Watch ();
	return true;
}

void ConnectionListener::CloseSocket ()
{
	// The source goes before the socket it polls is closed.
	if (source) {
		g_source_destroy (source.Get ());
		source.Reset ();
	}
	if (listening) {
		g_socket_close (listening.Get (), nullptr);
		listening.Reset ();
	}
}

void ConnectionListener::Watch ()
{
	if (source || !listening)
		return;
	source.Reset (
		g_socket_create_source (listening.Get (), static_cast<GIOCondition> (G_IO_IN | G_IO_ERR | G_IO_HUP), nullptr));
	g_source_set_callback (source.Get (), G_SOURCE_FUNC (&ConnectionListener::OnIncoming), this, nullptr);
	g_source_attach (source.Get (), g_main_context_get_thread_default ());
}

void ConnectionListener::RetryLater (std::chrono::milliseconds delay)
{
	// A queued connection keeps the socket readable, so a source left in place would fire again at
	// once and spin the loop until descriptors are free.
	if (source) {
		g_source_destroy (source.Get ());
		source.Reset ();
	}
	if (retry == 0)
		retry = g_timeout_add (Milliseconds (delay), &ConnectionListener::OnRetry, this);
}

void ConnectionListener::AcceptPending ()
{
	for (;;) {
		KR::GErrorHandle error;
		auto accepted = KR::GObjectHandle<GSocket>::Adopt (g_socket_accept (listening.Get (), nullptr, error.Out ()));
		if (!accepted) {
			bool wouldBlock = g_error_matches (error.Get (), G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK);
			if (wouldBlock)
				return;
			// Out of descriptors (or a connection that vanished while queued): the listener stays
			// and tries again once some have been closed.
			RetryLater (acceptRetryDelay);
			return;
		}
		// With the default limit of 64, a 65th connection gets in by evicting one that waits for a
		// request; if all 64 are being answered, the new one is closed before it has a record.
		if (LiveConnections () >= limits.maxConnections && !DropLongestWaiting ()) {
			g_socket_close (accepted.Get (), nullptr);
			continue;
		}
		// Released in reverse: the stream's reference goes before the socket's own, whose last
		// one ends the connection's record.
		auto stream = KR::GObjectHandle<GSocketConnection>::Adopt (
			g_socket_connection_factory_create_connection (accepted.Get ()));
		auto local = KR::GObjectHandle<GSocketAddress>::Adopt (g_socket_get_local_address (accepted.Get (), nullptr));
		auto remote = KR::GObjectHandle<GSocketAddress>::Adopt (g_socket_get_remote_address (accepted.Get (), nullptr));
		auto* connection = new Connection {this, accepted.Get (), PortOf (remote.Get ())};
		connections[accepted.Get ()] = connection;
		// A weak reference does not keep the socket alive. If the server refuses the stream below,
		// the handles of this turn let go of the socket and OnSocketGone removes the record.
		g_object_weak_ref (G_OBJECT (accepted.Get ()), &ConnectionListener::OnSocketGone, connection);
		Arm (*connection, limits.requestTimeout);
		if (!soup_server_accept_iostream (server, G_IO_STREAM (stream.Get ()), local.Get (), remote.Get (), nullptr))
			g_socket_close (accepted.Get (), nullptr);
	}
}

std::size_t ConnectionListener::LiveConnections () const
{
	// Evicted records stay in the map until their sockets are gone; counting them would evict
	// further connections for room already made.
	std::size_t live = 0;
	for (const auto& [socket, connection] : connections)
		live += connection->dropped ? 0 : 1;
	return live;
}

bool ConnectionListener::DropLongestWaiting ()
{
	Connection* oldest = nullptr;
	// The lowest turn has waited longest: of waitingSince 3, 0 and 7, the record with 3 is
	// dropped, and the one with 0 is being answered and passed over.
	for (const auto& [socket, connection] : connections)
		if (!connection->dropped && connection->waitingSince != 0 &&
			(oldest == nullptr || connection->waitingSince < oldest->waitingSince))
			oldest = connection;
	if (oldest == nullptr)
		return false;
	oldest->dropped = true;
	if (oldest->timer != 0)
		g_source_remove (oldest->timer);
	oldest->timer = 0;
	// As at its deadline: the server sees the end of the stream and lets the connection go.
	g_socket_shutdown (oldest->socket, TRUE, TRUE, nullptr);
	return true;
}

void ConnectionListener::Arm (Connection& connection, std::chrono::milliseconds delay)
{
	// Incremented before use, so the first turn is 1 and 0 stays free to mean busy. With a delay
	// of zero or less there is no deadline, but the connection can still be evicted.
	connection.waitingSince = ++turn;
	if (connection.timer != 0)
		g_source_remove (connection.timer);
	connection.timer =
		delay.count () > 0 ? g_timeout_add (Milliseconds (delay), &ConnectionListener::OnDeadline, &connection) : 0;
}

ConnectionListener::Connection* ConnectionListener::Find (SoupServerMessage* message)
{
	GSocket* socket = soup_server_message_get_socket (message);
	if (auto found = connections.find (socket); found != connections.end ())
		return found->second;
	// Without the socket, the client's port names the connection: every client is on this host.
	std::uint16_t remote = PortOf (soup_server_message_get_remote_address (message));
	for (auto& [key, connection] : connections)
		if (connection->remotePort == remote)
			return connection;
	return nullptr;
}

gboolean ConnectionListener::OnIncoming (GSocket*, GIOCondition condition, gpointer data)
{
	auto* self = static_cast<ConnectionListener*> (data);
	if ((condition & (G_IO_ERR | G_IO_HUP | G_IO_NVAL)) != 0 || IsDead (self->listening.Get ())) {
		// Dropping the source here would stop the server for good; the watchdog listens again.
		self->source.Reset ();
		return G_SOURCE_REMOVE;
	}
	self->AcceptPending ();
	// AcceptPending may have destroyed the source through RetryLater, so the answer depends on
	// whether one is left.
	return self->source ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

gboolean ConnectionListener::OnRetry (gpointer data)
{
	auto* self = static_cast<ConnectionListener*> (data);
	// The id is cleared because this timer ends on return; a stale one would keep RetryLater from
	// starting another.
	self->retry = 0;
	self->Watch ();
	return G_SOURCE_REMOVE;
}

gboolean ConnectionListener::OnWatchdog (gpointer data)
{
	auto* self = static_cast<ConnectionListener*> (data);
	// A failed reopening leaves no socket, which IsDead reports as dead, so the next tick tries
	// again. A live socket without a source is watched again, unless a retry is pending and will
	// do it.
	if (IsDead (self->listening.Get ())) {
		KR_WARNING ("content server: the listening socket died; listening again on port %d", self->port);
		self->CloseSocket ();
		std::string error;
		if (!self->OpenSocket (error))
			KR_WARNING ("content server: cannot listen again: %T", error);
	} else if (!self->source && self->retry == 0) {
		self->Watch ();
	}
	return G_SOURCE_CONTINUE;
}

gboolean ConnectionListener::OnDeadline (gpointer data)
{
	auto* connection = static_cast<Connection*> (data);
	// The record stays, and still counts towards the limit, until its socket is gone.
	connection->timer = 0;
	// The server sees the end of the stream and lets the connection go.
	g_socket_shutdown (connection->socket, TRUE, TRUE, nullptr);
	return G_SOURCE_REMOVE;
}

void ConnectionListener::OnSocketGone (gpointer data, GObject* socket)
{
	auto* connection = static_cast<Connection*> (data);
	// The timer carries this record as its data, so it must not outlive it. The socket is already
	// being disposed of and serves only as the map key.
	if (connection->timer != 0)
		g_source_remove (connection->timer);
	connection->owner->connections.erase (reinterpret_cast<GSocket*> (socket));
	delete connection;
}

void ConnectionListener::OnRequestRead (SoupServer*, SoupServerMessage* message, gpointer data)
{
	// A request being answered has no deadline: a large file may take its time.
	if (Connection* connection = static_cast<ConnectionListener*> (data)->Find (message)) {
		if (connection->timer != 0)
			g_source_remove (connection->timer);
		connection->timer = 0;
		// Zero also shields the connection from DropLongestWaiting while its answer is sent.
		connection->waitingSince = 0;
	}
}

void ConnectionListener::OnRequestDone (SoupServer*, SoupServerMessage* message, gpointer data)
{
	auto* self = static_cast<ConnectionListener*> (data);
	// Arming gives a new turn, so a connection just served goes to the back of the eviction order.
	if (Connection* connection = self->Find (message))
		self->Arm (*connection, self->limits.idleTimeout);
}

}
