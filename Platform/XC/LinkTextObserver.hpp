#pragma once

#include "WK/ItemActivationObserver.hpp"
#include "XC/LinkTextActivationEvent.hpp"

namespace XC {

// Hears of link activations on the panels its compound observer side is attached to.
class LinkTextObserver : public WK::ItemActivationObserver {
public:
	LinkTextObserver () = default;
	LinkTextObserver (const LinkTextObserver&) = default;
	LinkTextObserver& operator= (const LinkTextObserver&) = default;
	~LinkTextObserver () override;

	virtual void LinkTextActivated (const LinkTextActivationEvent& event);

private:
	// Passes the panel's activations of link texts on as link activations.
	void ItemActivated (const WK::ItemActivationEvent& event) final;
};

}
