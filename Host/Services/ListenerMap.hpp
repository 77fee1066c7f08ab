#pragma once

#include "KR/EventSender.hpp"
#include "KR/Guid.hpp"

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace Host {

// Host callbacks by listener id, called through a KR::EventSender: a listener that unregisters
// itself or others on its turn ends only those, and the ones gone by their turn are skipped.
// A listener added during a walk hears the next one.
template <class Callback> class ListenerMap final {
public:
	void Add (const KR::Guid& id, Callback callback)
	{
		Remove (id);
		auto& receiver = receivers[id] = std::make_unique<KR::EventReceiver> ();
		sender.Attach (*receiver, [id, callback = std::move (callback)] (const Visit& visit) { visit (id, callback); });
	}
	void Remove (const KR::Guid& id) { receivers.erase (id); }
	void Clear () { receivers.clear (); }

	// Calls visit (id, callback) for every listener still registered at its turn. The callback
	// stays alive while it runs, so one that unregisters itself keeps running.
	template <class Visitor> void ForEach (Visitor visit) const { sender.Send (Visit (std::move (visit))); }

private:
	using Visit = std::function<void (const KR::Guid&, const Callback&)>;

	mutable KR::EventSender<const Visit&> sender;
	std::map<KR::Guid, std::unique_ptr<KR::EventReceiver>> receivers;
};

}
