#pragma once

#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <vector>

namespace WK::Gtk {

// Tab and Shift+Tab across the edges of a web view, one step per key: entering puts the focus on
// the page's first (or last) control at once rather than on the view itself, and leaving moves
// it to the next widget once, not twice (WebKit hands the focus on and then gives the unhandled
// key back to the window, which would move it again).
class BrowserFocus final {
public:
	explicit BrowserFocus (WebKitWebView* view);
	BrowserFocus (const BrowserFocus&) = delete;
	BrowserFocus& operator= (const BrowserFocus&) = delete;
	~BrowserFocus ();

private:
	static gboolean FocusEdge (gpointer data);
	// The page's message: Tab on its last control (Shift+Tab on its first).
	static void OnForwardMessage (WebKitUserContentManager*, gpointer, gpointer data);
	static void OnBackwardMessage (WebKitUserContentManager*, gpointer, gpointer data);
	void MoveOn (GtkDirectionType direction);
	static gboolean OnFocus (GtkWidget* widget, GtkDirectionType direction, gpointer data);
	static gboolean OnViewKeyPress (GtkWidget* widget, GdkEventKey* event, gpointer data);
	static gboolean OnWindowKeyPress (GtkWidget* window, GdkEventKey* event, gpointer data);

	WebKitWebView* view;
	KR::GObjectHandle<WebKitUserContentManager> contentManager;
	std::vector<KR::SignalConnection> connections;
	KR::SignalConnection windowConnection;
	GtkWidget* window = nullptr;
	// The Tab key the view was given last, while it had the focus.
	guint32 tabTime = 0;
	bool tabPending = false;
	// Entering: towards the first control or the last.
	bool forward = true;
	guint edgeSource = 0;
};

}
