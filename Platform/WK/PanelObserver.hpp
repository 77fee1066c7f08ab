#pragma once

#include "KR/EventReceiver.hpp"
#include "WK/PanelResizeEvent.hpp"

namespace WK {

class Panel;

// Hears of a panel's own events. Attachments end when either side is destroyed.
class PanelObserver {
public:
	PanelObserver () = default;
	PanelObserver (const PanelObserver&) = delete;
	PanelObserver& operator= (const PanelObserver&) = delete;
	virtual ~PanelObserver ();

	virtual void PanelResized (const PanelResizeEvent& event);
	virtual void PanelRedrawn ();

private:
	friend class Panel;
	KR::EventReceiver panelEvents;
};

}
