// The observer bases: default notifications do nothing; attachments end with either side.
#include "WK/ButtonItemObserver.hpp"
#include "WK/CompoundItemObserver.hpp"
#include "WK/ItemActivationObserver.hpp"
#include "WK/Panel.hpp"
#include "WK/PanelObserver.hpp"

#include <algorithm>

namespace WK {

PanelObserver::~PanelObserver ()
{
	for (Panel* panel : std::vector<Panel*> (panels))
		panel->Detach (*this);
}

void PanelObserver::PanelResized (const PanelResizeEvent&) {}

void PanelObserver::PanelRedrawn () {}

ItemActivationObserver::~ItemActivationObserver () = default;

CompoundItemObserver::~CompoundItemObserver ()
{
	for (Panel* panel : std::vector<Panel*> (panels))
		DetachFromAllItems (*panel);
}

void CompoundItemObserver::AttachToAllItems (Panel& panel)
{
	if (std::find (panels.begin (), panels.end (), &panel) != panels.end ())
		return;
	panels.push_back (&panel);
	panel.compoundObservers.push_back (this);
}

void CompoundItemObserver::DetachFromAllItems (Panel& panel)
{
	std::erase (panels, &panel);
	std::erase (panel.compoundObservers, this);
}

ButtonItemObserver::~ButtonItemObserver () = default;

void ButtonItemObserver::ButtonClicked (const ButtonClickEvent&) {}

}
