#include "WK/Gtk/BrowserFocus.hpp"

#include "KR/CallbackGuard.hpp"

#include <string>

namespace WK::Gtk {

namespace {

// The page's tabbable controls in the browser's order: positive tab indices first, then document
// order. One text for both scripts below, so that entering and leaving agree on the edges.
constexpr const char* TabbableOrderFunction = R"js(() => {
  const candidates = document.querySelectorAll(
    'a[href], area[href], button, input, select, textarea, iframe, summary, [tabindex], [contenteditable]');
  const list = [...candidates].filter((element) =>
    element.tabIndex >= 0 && !element.disabled && !element.closest('[inert], [hidden]') &&
    element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden');
  const positive = list.filter((element) => element.tabIndex > 0).sort((a, b) => a.tabIndex - b.tabIndex);
  return [...positive, ...list.filter((element) => element.tabIndex === 0)];
})js";

// Focuses the first (forward) or last tabbable control of the page.
constexpr const char* FocusEdgeScript = R"js((tabbable, forward) => {
  const order = tabbable();
  const target = forward ? order[0] : order[order.length - 1];
  if (target) target.focus();
})js";

// One message handler per direction: the message itself carries nothing.
constexpr const char* ForwardHandlerName = "homeScreenFocusForward";
constexpr const char* BackwardHandlerName = "homeScreenFocusBackward";

// In every document: Tab on the last control (Shift+Tab on the first) is not left to the engine,
// which would hand the focus on and then keep the page's focus at its end, so that the Tab after
// the next entry left the page at once. The host moves the focus on instead.
constexpr const char* EdgeWatchScript = R"js((tabbable) => {
  window.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const order = tabbable();
    if (order.length === 0) return;
    const edge = event.shiftKey ? order[0] : order[order.length - 1];
    if (document.activeElement !== edge) return;
    event.preventDefault();
    const handlers = window.webkit.messageHandlers;
    (event.shiftKey ? handlers.homeScreenFocusBackward : handlers.homeScreenFocusForward).postMessage('');
  }, true);
})js";

// `function` applied to the tabbable order and `arguments` (script text).
std::string WithTabbableOrder (const char* function, const std::string& arguments = {})
{
	return std::string ("(") + function + ")(" + TabbableOrderFunction + (arguments.empty () ? "" : ", ") + arguments +
		   ")";
}

bool IsTab (guint keyval)
{
	return keyval == GDK_KEY_Tab || keyval == GDK_KEY_ISO_Left_Tab || keyval == GDK_KEY_KP_Tab;
}

}

BrowserFocus::BrowserFocus (WebKitWebView* view) : view (view)
{
	connections.emplace_back (view, "focus", G_CALLBACK (OnFocus), this);
	connections.emplace_back (view, "key-press-event", G_CALLBACK (OnViewKeyPress), this);

	WebKitUserContentManager* content = webkit_web_view_get_user_content_manager (view);
	if (content != nullptr &&
		webkit_user_content_manager_register_script_message_handler (content, ForwardHandlerName) &&
		webkit_user_content_manager_register_script_message_handler (content, BackwardHandlerName)) {
		contentManager = KR::GObjectHandle<WebKitUserContentManager>::Take (content);
		connections.emplace_back (content, (std::string ("script-message-received::") + ForwardHandlerName).c_str (),
								  G_CALLBACK (OnForwardMessage), this);
		connections.emplace_back (content, (std::string ("script-message-received::") + BackwardHandlerName).c_str (),
								  G_CALLBACK (OnBackwardMessage), this);
		KR::GLibHandle<WebKitUserScript, webkit_user_script_unref> script (
			webkit_user_script_new (WithTabbableOrder (EdgeWatchScript).c_str (), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
									WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
		webkit_user_content_manager_add_script (content, script.Get ());
	}
}

void BrowserFocus::OnForwardMessage (WebKitUserContentManager*, gpointer, gpointer data)
{
	static_cast<BrowserFocus*> (data)->MoveOn (GTK_DIR_TAB_FORWARD);
}

void BrowserFocus::OnBackwardMessage (WebKitUserContentManager*, gpointer, gpointer data)
{
	static_cast<BrowserFocus*> (data)->MoveOn (GTK_DIR_TAB_BACKWARD);
}

void BrowserFocus::MoveOn (GtkDirectionType direction)
{
	KR_GUARDED ("BrowserFocus::MoveOn", [&] {
		GtkWidget* widget = GTK_WIDGET (view);
		GtkWidget* toplevel = gtk_widget_get_toplevel (widget);
		if (!GTK_IS_WINDOW (toplevel) || !gtk_widget_is_focus (widget))
			return;
		// As the Tab key does in the window: on to the next widget, round at the end.
		g_signal_emit_by_name (toplevel, "move-focus", direction);
		// The page lets go of its control, or it would still tell screen readers it has the focus.
		if (!gtk_widget_is_focus (widget))
			webkit_web_view_evaluate_javascript (view, "document.activeElement && document.activeElement.blur()", -1,
												 nullptr, nullptr, nullptr, nullptr, nullptr);
	});
}

BrowserFocus::~BrowserFocus ()
{
	connections.clear ();
	if (contentManager) {
		webkit_user_content_manager_unregister_script_message_handler (contentManager.Get (), ForwardHandlerName);
		webkit_user_content_manager_unregister_script_message_handler (contentManager.Get (), BackwardHandlerName);
	}
	if (edgeSource != 0)
		g_source_remove (edgeSource);
}

gboolean BrowserFocus::FocusEdge (gpointer data)
{
	auto* self = static_cast<BrowserFocus*> (data);
	self->edgeSource = 0;
	KR_GUARDED ("BrowserFocus::FocusEdge", [&] {
		std::string script = WithTabbableOrder (FocusEdgeScript, self->forward ? "true" : "false");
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
