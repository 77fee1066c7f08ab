#pragma once

#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <libsoup/soup.h>

namespace Host {

// Accepts the connections of a SoupServer on 127.0.0.1 itself, so that a flood of clients cannot
// stop the server for good: at most `maxConnections` are open at once (a new one beyond them
// closes the one that has waited longest for its request; one whose request is being answered is
// kept), a connection must send a whole request within `requestTimeout` and is closed after
// `idleTimeout` without one, an accept that fails for want of descriptors is retried shortly
// after, and a listening socket that dies is opened again on the same port. Every client is on
// this host, so limits per client would not help: the short request time-out and the eviction
// keep the page's requests answered while another process holds connections half-sent.
class ConnectionListener final {
public:
	struct Limits {
		unsigned maxConnections = 64;
		std::chrono::milliseconds requestTimeout {2000};
		std::chrono::milliseconds idleTimeout {15000};
	};

	ConnectionListener (SoupServer* server, const Limits& limits);
	~ConnectionListener ();
	ConnectionListener (const ConnectionListener&) = delete;
	ConnectionListener& operator= (const ConnectionListener&) = delete;

	// Binds and listens; the port, or 0 with `error` set.
	std::uint16_t Listen (std::string& error);
	std::uint16_t GetPort () const { return port; }
	std::size_t GetConnectionCount () const { return connections.size (); }

	// Raises the soft limit on open descriptors to the hard limit.
	static void RaiseDescriptorLimit ();

private:
	struct Connection {
		ConnectionListener* owner;
		GSocket* socket; // not owned: the server's connection holds it
		std::uint16_t remotePort;
		guint timer = 0;
		// Waiting for a request (the first or the next) since this turn; 0 while one is answered.
		std::uint64_t waitingSince = 0;
		// Closed to make room, not yet gone: it no longer counts.
		bool dropped = false;
	};

	bool OpenSocket (std::string& error);
	void CloseSocket ();
	void Watch ();
	void AcceptPending ();
	void RetryLater (std::chrono::milliseconds delay);
	void Arm (Connection& connection, std::chrono::milliseconds delay);
	Connection* Find (SoupServerMessage* message);
	std::size_t LiveConnections () const;
	// Closes the connection that has waited longest for its request; false when every one is busy.
	bool DropLongestWaiting ();

	static gboolean OnIncoming (GSocket* socket, GIOCondition condition, gpointer data);
	static gboolean OnRetry (gpointer data);
	static gboolean OnDeadline (gpointer data);
	static gboolean OnWatchdog (gpointer data);
	static void OnSocketGone (gpointer data, GObject* socket);
	static void OnRequestRead (SoupServer*, SoupServerMessage* message, gpointer data);
	static void OnRequestDone (SoupServer*, SoupServerMessage* message, gpointer data);

	SoupServer* server;
	Limits limits;
	KR::GObjectHandle<GSocket> listening;
	KR::GSourceHandle source;
	guint retry = 0;
	guint watchdog = 0;
	std::vector<KR::SignalConnection> serverHandlers;
	std::uint16_t port = 0;
	std::map<GSocket*, Connection*> connections;
	std::uint64_t turn = 0;
};

}
