#pragma once

#include "KR/EventReceiver.hpp"

namespace WK {

class Panel;

// Observes every item of the panels it is attached to, present and future: a derived class
// that is also a ButtonItemObserver hears button clicks, one that is an ItemActivationObserver
// (an XC::LinkTextObserver, say) hears the other items' activations. Attachments end when either side is destroyed.
class CompoundItemObserver {
public:
	CompoundItemObserver () = default;
	CompoundItemObserver (const CompoundItemObserver&) = delete;
	CompoundItemObserver& operator= (const CompoundItemObserver&) = delete;
	virtual ~CompoundItemObserver ();

	void AttachToAllItems (Panel& panel);
	void DetachFromAllItems (Panel& panel);

private:
	friend class Panel;
	KR::EventReceiver itemEvents;
};

}
