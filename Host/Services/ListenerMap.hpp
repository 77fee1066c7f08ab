#pragma once

#include "KR/Guid.hpp"

#include <map>
#include <utility>
#include <vector>

namespace Host {

// Host callbacks by listener id. Going through them survives a listener that unregisters itself
// or others on its turn: those gone by their turn are skipped.
template <class Callback> class ListenerMap final {
public:
	void Add (const KR::Guid& id, Callback callback) { listeners[id] = std::move (callback); }
	void Remove (const KR::Guid& id) { listeners.erase (id); }
	void Clear () { listeners.clear (); }

	// Calls visit (id, callback) for every listener still registered at its turn, on a copy of
	// the callback, so a callback that unregisters itself keeps running.
	template <class Visit> void ForEach (Visit visit) const
	{
		std::vector<KR::Guid> ids;
		for (const auto& entry : listeners)
			ids.push_back (entry.first);
		for (const KR::Guid& id : ids) {
			auto found = listeners.find (id);
			if (found == listeners.end ())
				continue;
			Callback callback = found->second;
			visit (id, callback);
		}
	}

private:
	std::map<KR::Guid, Callback> listeners;
};

}
