/*
 * Keeps both ends of an attachment in step: sender and receiver each hold a shared pointer to the
 * same Connection, and whichever ends it clears `connected` and removes it from the other's list.
 * A send walks its own copy of the list, so the cleared flag is what stops a callback detached
 * meanwhile.
 */
#include "KR/EventReceiver.hpp"

#include <algorithm>

namespace KR {

namespace EventImpl {

namespace {

void Erase (std::vector<std::shared_ptr<Connection>>& list, const Connection* connection)
{
	std::erase_if (list, [connection] (const auto& item) { return item.get () == connection; });
}

}

EventSenderBase::EventSenderBase () : alive (std::make_shared<bool> (true))
{
}

EventSenderBase::~EventSenderBase ()
{
	*alive = false;
	for (const auto& connection : connections) {
		connection->connected = false;
		Erase (connection->receiver->connections, connection.get ());
	}
}

void EventSenderBase::Add (std::shared_ptr<Connection> connection)
{
	connection->receiver->connections.push_back (connection);
	connections.push_back (std::move (connection));
}

void EventSenderBase::Detach (EventReceiver& receiver)
{
	// A copy is walked because the erasing below shrinks `connections`, and the copy keeps each
	// connection alive until the loop is done.
	auto mine = connections;
	for (const auto& connection : mine) {
		if (connection->receiver != &receiver)
			continue;
		connection->connected = false;
		Erase (receiver.connections, connection.get ());
		Erase (connections, connection.get ());
	}
}

bool EventSenderBase::IsAttached (const EventReceiver& receiver) const
{
	return std::any_of (connections.begin (), connections.end (),
						[&receiver] (const auto& connection) { return connection->receiver == &receiver; });
}

std::size_t EventSenderBase::GetAttachmentCount () const
{
	return connections.size ();
}

void EventSenderBase::Forget (const Connection* connection)
{
	Erase (connections, connection);
}

}

EventReceiver::~EventReceiver ()
{
	auto mine = std::move (connections);
	for (const auto& connection : mine) {
		connection->connected = false;
		connection->sender->Forget (connection.get ());
	}
}

}
