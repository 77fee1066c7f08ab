#pragma once

#include "WK/NativePoint.hpp"
#include "WK/Point.hpp"

#include <optional>

namespace WK {

class ContextMenu;
class Panel;

// Mirrors the model on a screen: hears of every panel and item record created, changed or
// destroyed, and shows what needs a user's answer. Headless there is none.
class Presenter {
public:
	Presenter () = default;
	Presenter (const Presenter&) = delete;
	Presenter& operator= (const Presenter&) = delete;
	virtual ~Presenter ();

	virtual void PanelCreated (Panel& panel) = 0;
	virtual void PanelChanged (Panel& panel) = 0;
	virtual void PanelDestroyed (Panel& panel) = 0;
	virtual void ItemCreated (Panel& panel, short index) = 0;
	virtual void ItemChanged (Panel& panel, short index) = 0;
	virtual void ItemDestroyed (Panel& panel, short index) = 0;

	// The chosen command number, or none when the menu was dismissed.
	virtual std::optional<short> DisplayContextMenu (const ContextMenu& menu, const NativePoint& position) = 0;
	virtual NativePoint GetMousePosition () = 0;
	// The natural size of an item's content, or none to use the headless metric.
	virtual std::optional<Point> MeasureContent (const Panel& panel, short index) = 0;
};

// The presenter in use (nullptr headless). Set it before panels are made.
void SetPresenter (Presenter* presenter);
Presenter* GetPresenter ();

}
