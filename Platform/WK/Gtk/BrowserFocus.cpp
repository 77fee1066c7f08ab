#include "WK/Gtk/BrowserFocus.hpp"

#include "KR/CallbackGuard.hpp"

#include <string>

namespace WK::Gtk {

namespace {

// Focuses the first (forward) or last tabbable control of the page, in the browser's order:
// positive tab indices first, then document order.
constexpr const char* FocusEdgeScript = R"js((forward) => {
  const candidates = document.querySelectorAll(
    'a[href], area[href], button, input, select, textarea, iframe, summary, [tabindex], [contenteditable]');
  const tabbable = [...candidates].filter((element) =>
    element.tabIndex >= 0 && !element.disabled && !element.closest('[inert], [hidden]') &&
    element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden');
  const positive = tabbable.filter((element) => element.tabIndex > 0).sort((a, b) => a.tabIndex - b.tabIndex);
  const order = [...positive, ...tabbable.filter((element) => element.tabIndex === 0)];
  const target = forward ? order[0] : order[order.length - 1];
  if (target) target.focus();
})js";

bool IsTab (guint keyval)
{
	return keyval == GDK_KEY_Tab || keyval == GDK_KEY_ISO_Left_Tab || keyval == GDK_KEY_KP_Tab;
}

}

BrowserFocus::BrowserFocus (WebKitWebView* view) : view (view)
{
	connections.emplace_back (view, "focus", G_CALLBACK (OnFocus), this);
	connections.emplace_back (view, "key-press-event", G_CALLBACK (OnViewKeyPress), this);
}

BrowserFocus::~BrowserFocus ()
{
	if (edgeSource != 0)
		g_source_remove (edgeSource);
}

gboolean BrowserFocus::FocusEdge (gpointer data)
{
	auto* self = static_cast<BrowserFocus*> (data);
	self->edgeSource = 0;
	KR_GUARDED ("BrowserFocus::FocusEdge", [&] {
		std::string script = std::string ("(") + FocusEdgeScript + ")(" + (self->forward ? "true" : "false") + ")";
		webkit_web_view_evaluate_javascript (self->view, script.c_str (), -1, nullptr, nullptr, nullptr, nullptr,
											 nullptr);
	});
	return G_SOURCE_REMOVE;
}

gboolean BrowserFocus::OnFocus (GtkWidget* widget, GtkDirectionType direction, gpointer data)
{
	auto* self = static_cast<BrowserFocus*> (data);
	if (direction != GTK_DIR_TAB_FORWARD && direction != GTK_DIR_TAB_BACKWARD)
		return FALSE;
	// Already in the view: the focus is on its way out.
	if (gtk_widget_is_focus (widget))
		return FALSE;
	KR_GUARDED ("BrowserFocus::OnFocus", [&] {
		gtk_widget_grab_focus (widget);
		// After GTK has told screen readers that the view has the focus (on an idle of its own):
		// the control's focus must be the last they hear.
		self->forward = direction == GTK_DIR_TAB_FORWARD;
		if (self->edgeSource == 0)
			self->edgeSource = g_idle_add_full (G_PRIORITY_LOW, &FocusEdge, self, nullptr);
	});
	return TRUE;
}

gboolean BrowserFocus::OnViewKeyPress (GtkWidget* widget, GdkEventKey* event, gpointer data)
{
	auto* self = static_cast<BrowserFocus*> (data);
	if (!IsTab (event->keyval) || !gtk_widget_is_focus (widget))
		return FALSE;
	KR_GUARDED ("BrowserFocus::OnViewKeyPress", [&] {
		GtkWidget* toplevel = gtk_widget_get_toplevel (widget);
		if (!GTK_IS_WINDOW (toplevel))
			return;
		if (toplevel != self->window) {
			self->window = toplevel;
			self->windowConnection =
				KR::SignalConnection (toplevel, "key-press-event", G_CALLBACK (OnWindowKeyPress), self);
		}
		self->tabTime = event->time;
		self->tabPending = true;
	});
	return FALSE;
}

gboolean BrowserFocus::OnWindowKeyPress (GtkWidget* window, GdkEventKey* event, gpointer data)
{
	auto* self = static_cast<BrowserFocus*> (data);
	if (!IsTab (event->keyval) || !self->tabPending || event->time != self->tabTime)
		return FALSE;
	// The same key once more: the page did not use it. If the focus has already left the view,
	// it has done its step.
	self->tabPending = false;
	return gtk_window_get_focus (GTK_WINDOW (window)) != GTK_WIDGET (self->view) ? TRUE : FALSE;
}

}
