#pragma once

#include <string>

#include "KR/GLibHandles.hpp"
#include "WK/Gtk/WebEngineSettings.hpp"

#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace WK::Gtk {

class ScreenReaderWatch;

// The one web context of the process: one persistent website data manager in the host's
// folder, the web process sandbox, and the live views of each dialog so that a dialog's views
// are related and share one web process.
class WebEngineContext final {
public:
	explicit WebEngineContext (WebEngineSettings settings);
	WebEngineContext (const WebEngineContext&) = delete;
	WebEngineContext& operator= (const WebEngineContext&) = delete;
	~WebEngineContext ();

	WebKitWebContext* Get () const { return context.Get (); }
	const WebEngineSettings& GetSettings () const { return settings; }

	// A new view for a dialog: related to a live view of that dialog when there is one, with
	// its own user content manager.
	// `policy`: the view's default Content-Security-Policy; empty for none.
	KR::GObjectHandle<WebKitWebView> CreateView (const void* dialog, WebKitUserContentManager* contentManager,
												 const std::string& policy = {});
	void ViewDestroyed (const void* dialog, WebKitWebView* view);
	// A view of the dialog that waits to be made (its page is hidden): `make` makes it while the
	// main loop is idle a moment after a page of the dialog has booted, so that the first page's
	// start and first paint share the main loop and the web process with nothing else, and the
	// hidden page's first show finds its view. `owner` withdraws it (its view made some other
	// way, or gone).
	void AddPendingView (const void* dialog, const void* owner, std::function<void ()> make);
	void RemovePendingView (const void* owner);
	// A page of the dialog has booted.
	void DialogBooted (const void* dialog);

	// Lets the web process read a folder. Only possible before the first view is made; later it
	// is reported and refused.
	bool AllowReading (const std::filesystem::path& folder);
	// Called before every load; the sandbox is fixed from the first view or load on.
	void LoadStarting () { sandboxFixed = true; }
	// Counts the restarts of the web processes asked for on purpose (a screen reader started),
	// so that a view tells them from a web process that died.
	unsigned GetRestarts () const { return restarts; }

private:
	struct PendingView {
		const void* dialog;
		const void* owner;
		std::function<void ()> make;
	};

	bool CanRead (const std::filesystem::path& folder) const;
	static gboolean MakePendingView (gpointer data);
	static gboolean BootSettled (gpointer data);
	void ScheduleDueViews ();
	void RestartWebProcesses ();

	WebEngineSettings settings;
	KR::GObjectHandle<WebKitWebsiteDataManager> dataManager;
	KR::GObjectHandle<WebKitWebContext> context;
	KR::GObjectHandle<WebKitSettings> viewSettings;
	std::vector<std::filesystem::path> readableFolders;
	std::map<const void*, std::vector<WebKitWebView*>> dialogViews;
	std::vector<PendingView> pendingViews;
	// Dialogs whose page booted, before and after the moment their first paint needs.
	std::vector<const void*> settlingDialogs;
	std::vector<const void*> bootedDialogs;
	guint settleSource = 0;
	guint pendingSource = 0;
	bool sandboxFixed = false;
	unsigned restarts = 0;
	std::unique_ptr<ScreenReaderWatch> screenReaderWatch;
};

}
