#pragma once

#include "KR/GLibHandles.hpp"
#include "KR/Ref.hpp"
#include "KR/SignalConnection.hpp"
#include "KR/UniString.hpp"
#include "WK/BrowserEngine.hpp"

#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WB {
class Object;
}

namespace WK::Gtk {

class BrowserFocus;
class ScreenReaderAnnouncer;
class WebEngineContext;

// A browser control in WebKitGTK. Script objects become globals with exactly their function
// names; every call from the page is answered or rejected. The view stays on the document it was
// asked to load: other navigations, new windows and permission requests are refused, web links
// that the user follows open in the system browser. A web process that dies is reported and the
// document loaded again. The view itself is made with the first load or, for a page that waits for
// its first show, while idle once a page of its dialog has booted: the first page starts alone.
class WebKitBrowserEngine final : public BrowserEngine {
public:
	// `dialog` groups the views that share one web process.
	// `policy`: the Content-Security-Policy of every document the view shows; empty for none.
	WebKitBrowserEngine (std::shared_ptr<WebEngineContext> context, const void* dialog, const std::string& policy = {});
	~WebKitBrowserEngine () override;

	void RegisterScriptObject (const KR::Ref<WB::Object>& object) override;
	void LoadUrl (const KR::UniString& url) override;
	void ExecuteScript (const KR::UniString& script) override;
	void Announce (const KR::UniString& text, bool assertive) override;
	void SetBootedFlag (const KR::UniString& globalName) override;

	// The view, or nullptr before it is made.
	GtkWidget* GetWidget () const { return view ? GTK_WIDGET (view.Get ()) : nullptr; }
	WebKitWebView* GetView () const { return view.Get (); }
	// Runs when the view has been made (the presenter places it then).
	void SetViewCreatedHandler (std::function<void ()> handler);
	// The document the host loaded, and whether the view shows it (any route within it) now that
	// its load has been committed.
	const KR::UniString& GetDocumentUrl () const { return documentUrl; }
	bool ShowsDocument () const;
	int GetWebProcessTerminations () const { return webProcessTerminations; }
	// The function names published to the page, in registration and table order.
	std::vector<KR::UniString> GetFunctionNames () const;

private:
	struct ScriptObjectBinding;

	static gboolean OnDecidePolicy (WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer);
	static GtkWidget* OnCreate (WebKitWebView*, WebKitNavigationAction*, gpointer);
	static gboolean OnPermissionRequest (WebKitWebView*, WebKitPermissionRequest*, gpointer);
	static gboolean OnContextMenu (WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, gpointer);
	static gboolean OnPrint (WebKitWebView*, WebKitPrintOperation*, gpointer);
	static void OnWebProcessTerminated (WebKitWebView*, WebKitWebProcessTerminationReason, gpointer);
	static void OnLoadChanged (WebKitWebView*, WebKitLoadEvent, gpointer);
	static gboolean OnKeyPress (GtkWidget*, GdkEventKey*, gpointer);
	static gboolean OnScriptMessage (WebKitUserContentManager*, JSCValue*, WebKitScriptMessageReply*, gpointer);
	static void OnBootedMessage (WebKitUserContentManager*, JSCValue*, gpointer);

	void CreateView ();
	bool DecidePolicy (WebKitPolicyDecision* decision, WebKitPolicyDecisionType type);
	void ReloadAfterCrash ();
	void AnswerCall (const ScriptObjectBinding& binding, JSCValue* message, WebKitScriptMessageReply* reply) const;

	std::shared_ptr<WebEngineContext> context;
	const void* dialog;
	std::string policy;
	std::function<void ()> viewCreated;
	KR::GObjectHandle<WebKitUserContentManager> contentManager;
	KR::GObjectHandle<WebKitWebView> view;
	KR::GObjectHandle<GCancellable> cancellable;
	std::vector<std::unique_ptr<ScriptObjectBinding>> scriptObjects;
	std::vector<KR::SignalConnection> connections;
	std::unique_ptr<BrowserFocus> focus;
	std::unique_ptr<ScreenReaderAnnouncer> announcer;
	KR::SignalConnection bootedConnection;
	bool hasBootedFlag = false;
	KR::UniString documentUrl;
	int webProcessTerminations = 0;
	int crashesSinceLoad = 0;
	// The context's restarts on purpose that this view has been through.
	unsigned restartsSeen = 0;
	bool committed = false;
	guint reloadSource = 0;
};

}
