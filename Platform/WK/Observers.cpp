// The observer bases: default notifications do nothing; attachments end with either side.
#include "WK/ButtonItemObserver.hpp"
#include "WK/CompoundItemObserver.hpp"
#include "WK/ItemActivationObserver.hpp"
#include "WK/Panel.hpp"
#include "WK/PanelObserver.hpp"

#include <functional>

namespace WK {

// The receiver ends the attachments.
PanelObserver::~PanelObserver () = default;

void PanelObserver::PanelResized (const PanelResizeEvent&)
{
}

void PanelObserver::PanelRedrawn ()
{
}

ItemActivationObserver::~ItemActivationObserver () = default;

CompoundItemObserver::~CompoundItemObserver () = default;

void CompoundItemObserver::AttachToAllItems (Panel& panel)
{
	// Checking first keeps a second call from attaching the same receiver again.
	if (panel.compoundObservers.IsAttached (itemEvents))
		return;
	// The panel sends a visitor rather than an event. The handler hands this observer to the
	// visitor, which then picks out the observer type it is meant for.
	panel.compoundObservers.Attach (
		itemEvents, [this] (const std::function<void (CompoundItemObserver&)>& visit) { visit (*this); });
}

void CompoundItemObserver::DetachFromAllItems (Panel& panel)
{
	panel.compoundObservers.Detach (itemEvents);
}

ButtonItemObserver::~ButtonItemObserver () = default;

void ButtonItemObserver::ButtonClicked (const ButtonClickEvent&)
{
}

}
