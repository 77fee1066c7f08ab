#pragma once

#include "WK/ItemKind.hpp"

namespace WK {

class Panel;

// The activation of an item other than a button (a link text, say). Controls built on WK turn
// it into their own event, so that the panel needs to know none of them.
class ItemActivationEvent final {
public:
	ItemActivationEvent (const Panel& panel, short index, ItemKind kind) : panel (panel), index (index), kind (kind) {}

	const Panel& GetPanel () const { return panel; }
	short GetIndex () const { return index; }
	ItemKind GetKind () const { return kind; }

private:
	const Panel& panel;
	short index;
	ItemKind kind;
};

// Hears of item activations on the panels its compound observer side is attached to.
class ItemActivationObserver {
public:
	ItemActivationObserver () = default;
	ItemActivationObserver (const ItemActivationObserver&) = default;
	ItemActivationObserver& operator= (const ItemActivationObserver&) = default;
	virtual ~ItemActivationObserver ();

	virtual void ItemActivated (const ItemActivationEvent& event) = 0;
};

}
