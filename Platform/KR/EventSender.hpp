#pragma once

#include "KR/EventReceiver.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace KR {

// An event: receivers attach callbacks, Send calls each of them synchronously.
// A callback may detach itself or others, attach new ones (they hear the next send),
// or destroy its receiver or the sender; nothing dangles.
template <class... Args> class EventSender final : public EventImpl::EventSenderBase {
public:
	EventSender () = default;

	void Attach (EventReceiver& receiver, std::function<void (Args...)> callback)
	{
		Add (std::make_shared<Attachment> (this, &receiver, std::move (callback)));
	}

	void Send (Args... args)
	{
		auto snapshot = connections;
		auto senderAlive = alive;
		for (const auto& connection : snapshot) {
			if (!connection->connected)
				continue;
			static_cast<Attachment&> (*connection).callback (args...);
			if (!*senderAlive)
				return;
		}
	}

private:
	struct Attachment final : EventImpl::Connection {
		Attachment (EventSenderBase* sender, EventReceiver* receiver, std::function<void (Args...)> callback) :
			Connection (sender, receiver), callback (std::move (callback))
		{
		}
		std::function<void (Args...)> callback;
	};
};

}
