#pragma once

#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"
#include "WK/Gtk/IconImages.hpp"
#include "WK/Presenter.hpp"

#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace WK {
class Dialog;
class Panel;
}

namespace WK::Gtk {

class ItemWidget;

// Mirrors the toolkit model into GTK 3 widgets: a window with a GtkFixed for each dialog, a GtkFixed
// for each tab page on a tab-less GtkNotebook, one widget per item at the model's rectangle. What the
// user does (clicks, link activations, tool-tip requests, resizing the window) enters the model
// through the panel's own functions.
class GtkPresenter final : public Presenter {
public:
	GtkPresenter ();
	~GtkPresenter () override;

	void PanelCreated (Panel& panel) override;
	void PanelChanged (Panel& panel) override;
	void PanelDestroyed (Panel& panel) override;
	void ItemCreated (Panel& panel, short index) override;
	void ItemChanged (Panel& panel, short index) override;
	void ItemDestroyed (Panel& panel, short index) override;
	std::optional<short> DisplayContextMenu (const ContextMenu& menu, const NativePoint& position) override;
	NativePoint GetMousePosition () override;
	std::optional<Point> MeasureContent (const Panel& panel, short index) override;

	// Shows a dialog's window.
	void Present (const Dialog& dialog);
	GtkWindow* GetWindow (const Panel& dialog) const;
	// The GtkFixed of a panel, and the widget of one of its items (nullptr when unknown).
	GtkWidget* GetPanelWidget (const Panel& panel) const;
	GtkWidget* GetItemWidget (const Panel& panel, short index) const;
	// The widget that shows an item (the GtkButton of a button, the GtkNotebook of a tab control).
	GtkWidget* GetItemContentWidget (const Panel& panel, short index) const;

	// Called when the user closes a dialog's window; without a handler the window only hides.
	std::function<void (const Dialog&)> closeRequested;

private:
	struct PanelView;

	PanelView* Find (const Panel& panel) const;
	void CreateItem (PanelView& view, short index);
	void UpdateItem (PanelView& view, short index);
	void ScheduleSizeCheck (PanelView& view);
	static gboolean MoveLostFocus (gpointer data);
	static gboolean OnPanelFocus (GtkWidget* fixed, GtkDirectionType, gpointer data);
	static void OnSizeAllocate (GtkWidget*, GdkRectangle* allocation, gpointer data);
	static gboolean OnDelete (GtkWidget*, GdkEvent*, gpointer data);

	IconImages icons;
	std::map<const Panel*, std::unique_ptr<PanelView>> panels;
};

}
