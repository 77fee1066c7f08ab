#pragma once

#include "XC/LinkTextActivationEvent.hpp"

namespace XC {

// Hears of link activations on the panels its compound observer side is attached to.
class LinkTextObserver {
public:
	LinkTextObserver () = default;
	LinkTextObserver (const LinkTextObserver&) = default;
	LinkTextObserver& operator= (const LinkTextObserver&) = default;
	virtual ~LinkTextObserver ();

	virtual void LinkTextActivated (const LinkTextActivationEvent& event);
};

}
