#pragma once

#include "KR/Guid.hpp"

#include <set>

namespace Host {

// The listeners one manager registered on a shared source (a store, a library). They are removed
// with the manager, so the source never calls into a page that is gone.
template <class Source, class Callback> class OwnedListeners final {
public:
	explicit OwnedListeners (Source& source) : source (source) {}
	~OwnedListeners ()
	{
		for (const KR::Guid& id : ids)
			source.RemoveListener (id);
	}
	OwnedListeners (const OwnedListeners&) = delete;
	OwnedListeners& operator= (const OwnedListeners&) = delete;

	void Add (const KR::Guid& id, const Callback& callback)
	{
		ids.insert (id);
		source.AddListener (id, callback);
	}
	void Remove (const KR::Guid& id)
	{
		ids.erase (id);
		source.RemoveListener (id);
	}

private:
	Source& source;
	std::set<KR::Guid> ids;
};

}
