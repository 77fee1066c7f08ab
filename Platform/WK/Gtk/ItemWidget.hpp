#pragma once

#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"
#include "WK/ItemKind.hpp"
#include "WK/ItemRecord.hpp"
#include "WK/Point.hpp"

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace WK {
class Panel;
class TabPage;
}

namespace WK::Gtk {

class IconImages;
class WebKitBrowserEngine;

// The widgets of one item record: built for its kind, kept in step with the record, and
// reporting clicks, link activations and tool-tip requests to the panel.
class ItemWidget final {
public:
	ItemWidget (Panel& panel, short index, const ItemRecord& record);
	ItemWidget (const ItemWidget&) = delete;
	ItemWidget& operator= (const ItemWidget&) = delete;
	~ItemWidget ();

	// The widget placed on the panel.
	GtkWidget* GetWidget () const { return outer.Get (); }
	ItemKind GetKind () const { return kind; }
	unsigned long long GetSerial () const { return serial; }
	// The inner widget that shows the item (the button, label, image, notebook, ...).
	GtkWidget* GetContentWidget () const { return content; }

	// Whether the record asks for other widgets than these (a push button that became a choice).
	bool NeedsRebuild (const ItemRecord& record) const;
	// Takes over the record's state. Tab pages are found through `pageWidget`.
	void Update (const ItemRecord& record, IconImages& icons, const std::function<GtkWidget*(TabPage*)>& pageWidget);
	// The natural size of the content; none when the kind has no content of its own.
	std::optional<Point> Measure (const ItemRecord& record, IconImages& icons) const;

private:
	struct TabSlot {
		unsigned long long serial;
		GtkWidget* box;
		KR::GObjectHandle<GtkWidget> page;
	};

	void Build (const ItemRecord& record);
	void UpdateTabs (const ItemRecord& record, const std::function<GtkWidget*(TabPage*)>& pageWidget);
	void UpdateBrowser (const ItemRecord& record);
	void PlaceBrowser (GtkWidget* view);
	static void SetPage (TabSlot& slot, GtkWidget* page);

	void UpdateClickableText (const ItemRecord& record);

	static void OnClicked (GtkButton* button, gpointer data);
	static gboolean OnButtonRelease (GtkWidget*, GdkEventButton* event, gpointer data);
	static gboolean OnKeyPress (GtkWidget* widget, GdkEventKey* event, gpointer data);
	static gboolean OnDrawFocus (GtkWidget* widget, cairo_t* cairo, gpointer);
	static gboolean OnActivateLink (GtkLinkButton*, gpointer data);
	static gboolean OnQueryToolTip (GtkWidget*, gint, gint, gboolean, GtkTooltip* tooltip, gpointer data);

	Panel* panel;
	short index;
	ItemKind kind;
	unsigned long long serial;
	KR::GObjectHandle<GtkWidget> outer;
	GtkWidget* content = nullptr;
	GtkWidget* image = nullptr;
	GtkWidget* label = nullptr;
	GtkWidget* buttonBox = nullptr;
	// The tab control's child for "no tab item selected".
	GtkWidget* noTab = nullptr;
	std::vector<TabSlot> tabSlots;
	KR::GObjectHandle<GtkWidget> browserWidget;
	// The engine whose view the box shows (or will show once it is made).
	const WebKitBrowserEngine* shownEngine = nullptr;
	std::vector<KR::SignalConnection> connections;
	// Tells a click handler whether this object outlived the click.
	std::shared_ptr<bool> alive = std::make_shared<bool> (true);
};

}
