#pragma once

#include <memory>
#include <vector>

namespace KR {

class EventReceiver;

namespace EventImpl {

class EventSenderBase;

// One attachment of a receiver's callback to a sender. Shared, so that a send in
// progress keeps the attachment (and its callback) alive while either side lets go of it.
struct Connection {
	EventSenderBase* sender;
	EventReceiver* receiver;
	bool connected = true;

	Connection (EventSenderBase* sender, EventReceiver* receiver) : sender (sender), receiver (receiver) {}
	virtual ~Connection () = default;
};

// What every event sender shares: the attachments and a flag that outlives the sender,
// so that a send can tell the sender was destroyed by one of its callbacks.
class EventSenderBase {
public:
	EventSenderBase (const EventSenderBase&) = delete;
	EventSenderBase& operator= (const EventSenderBase&) = delete;

	// Ends every attachment of the receiver to this sender.
	void Detach (EventReceiver& receiver);
	bool IsAttached (const EventReceiver& receiver) const;
	std::size_t GetAttachmentCount () const;

protected:
	EventSenderBase ();
	~EventSenderBase ();

	void Add (std::shared_ptr<Connection> connection);

	std::vector<std::shared_ptr<Connection>> connections;
	std::shared_ptr<bool> alive;

private:
	friend class KR::EventReceiver;
	void Forget (const Connection* connection);
};

}

// The object on whose behalf callbacks are attached to event senders. Its destruction ends
// all of its attachments, so a sender never calls into a destroyed receiver.
class EventReceiver {
public:
	EventReceiver () = default;
	EventReceiver (const EventReceiver&) = delete;
	EventReceiver& operator= (const EventReceiver&) = delete;
	~EventReceiver ();

private:
	friend class EventImpl::EventSenderBase;

	std::vector<std::shared_ptr<EventImpl::Connection>> connections;
};

}
