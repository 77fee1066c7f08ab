/*
 * Holds the web context and settings that the views share, and decides when views are made. Views
 * are grouped by dialog, each later view being related to the dialog's first so that they use one
 * web process. Views that can wait are queued: once their dialog has booted and a settling time
 * has passed, an idle handler makes them one by one. Folders must be opened to the sandbox before
 * the first view is created, because the sandbox is fixed from then on.
 */
#include "WK/Gtk/WebEngineContext.hpp"

#include "KR/Assert.hpp"
#include "KR/CallbackGuard.hpp"
#include "WK/Gtk/PictureScheme.hpp"
#include "WK/Gtk/ScreenReaderWatch.hpp"

#include <algorithm>
#include <string>
#include <system_error>

namespace WK::Gtk {

namespace {

// Brings a folder into the form IsInside compares: links resolved where possible, otherwise only
// tidied as text. A trailing slash is an empty last component that would spoil the match, so
// `/srv/pics/` becomes `/srv/pics`; the root stays as it is.
std::filesystem::path Normalized (const std::filesystem::path& folder)
{
	std::error_code error;
	std::filesystem::path result = std::filesystem::weakly_canonical (folder, error);
	if (error)
		result = folder.lexically_normal ();
	if (!result.has_filename () && result.has_parent_path () && result != result.root_path ())
		result = result.parent_path ();
	return result;
}

// A booted page paints its route within this (60 to 100 ms measured here); a view made before
// would hold that paint up, since making one makes its page in the shared web process too.
constexpr guint BootSettleMilliseconds = 400;

bool Contains (const std::vector<const void*>& dialogs, const void* dialog)
{
	return std::find (dialogs.begin (), dialogs.end (), dialog) != dialogs.end ();
}

// Compares whole components, not characters: `/srv/pics` holds itself and `/srv/pics/a`, but not
// `/srv/pics2`, where the match stops at the last component. A path shorter than the folder never
// reaches the folder's end.
bool IsInside (const std::filesystem::path& path, const std::filesystem::path& folder)
{
	auto [end, ignored] = std::mismatch (folder.begin (), folder.end (), path.begin (), path.end ());
	return end == folder.end ();
}

}

WebEngineContext::WebEngineContext (WebEngineSettings settingsIn) : settings (std::move (settingsIn))
{
	std::string data = (settings.dataFolder / "data").string ();
	std::string cache = (settings.dataFolder / "cache").string ();
	dataManager = KR::GObjectHandle<WebKitWebsiteDataManager>::Adopt (webkit_website_data_manager_new (
		"base-data-directory", data.c_str (), "base-cache-directory", cache.c_str (), nullptr));
	context = KR::GObjectHandle<WebKitWebContext>::Adopt (
		webkit_web_context_new_with_website_data_manager (dataManager.Get ()));
	// One document per view: no memory cache or page cache is worth its memory.
	webkit_web_context_set_cache_model (context.Get (), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
	// The sandbox has to be on before a web process starts, so this and the folders below are
	// settled before any view can exist.
	webkit_web_context_set_sandbox_enabled (context.Get (), TRUE);
	RegisterPictureScheme (context.Get ());
	for (const std::filesystem::path& folder : settings.readOnlyFolders)
		AllowReading (folder);

	viewSettings = KR::GObjectHandle<WebKitSettings>::Adopt (webkit_settings_new ());
	WebKitSettings* viewSettingsObject = viewSettings.Get ();
	webkit_settings_set_enable_developer_extras (viewSettingsObject, settings.developerExtras);
	webkit_settings_set_allow_file_access_from_file_urls (viewSettingsObject, FALSE);
	webkit_settings_set_allow_universal_access_from_file_urls (viewSettingsObject, FALSE);
	webkit_settings_set_javascript_can_open_windows_automatically (viewSettingsObject, FALSE);
	webkit_settings_set_enable_back_forward_navigation_gestures (viewSettingsObject, FALSE);
	webkit_settings_set_enable_write_console_messages_to_stdout (viewSettingsObject, settings.consoleToStandardOutput);
	// The sandbox stays on; a screen reader started later is heard once the web process starts again.
	screenReaderWatch = std::make_unique<ScreenReaderWatch> ([this] { RestartWebProcesses (); });
}

void WebEngineContext::RestartWebProcesses ()
{
	KR_MESSAGE ("a screen reader started: the pages are loaded again so that it hears them");
	// A dialog's views share one web process; each view loads its document again.
	++restarts;
	for (const auto& [dialog, views] : dialogViews) {
		if (!views.empty ())
			webkit_web_view_terminate_web_process (views.front ());
	}
}

// Both sources and the watch's callback hold a bare pointer to this object, so they are stopped
// before the members they use are destroyed.
WebEngineContext::~WebEngineContext ()
{
	if (pendingSource != 0)
		g_source_remove (pendingSource);
	if (settleSource != 0)
		g_source_remove (settleSource);
	screenReaderWatch.reset ();
}

// The list keeps the view's bare pointer without a reference. The owner must therefore report the
// view's end to ViewDestroyed, or a later view could be related to a dead one.
KR::GObjectHandle<WebKitWebView>
WebEngineContext::CreateView (const void* dialog, WebKitUserContentManager* contentManager, const std::string& policy)
{
	sandboxFixed = true;
	std::vector<WebKitWebView*>& views = dialogViews[dialog];
	// Construct-only: the policy is the view's for good.
	const char* defaultPolicy = policy.empty () ? nullptr : policy.c_str ();
	GtkWidget* widget = nullptr;
	// A related view takes its context and process from the view it is related to, so only a
	// dialog's first view names the context.
	if (!views.empty ()) {
		widget = GTK_WIDGET (g_object_new (WEBKIT_TYPE_WEB_VIEW, "related-view", views.front (), "user-content-manager",
										   contentManager, "settings", viewSettings.Get (),
										   "default-content-security-policy", defaultPolicy, nullptr));
	} else {
		widget = GTK_WIDGET (g_object_new (WEBKIT_TYPE_WEB_VIEW, "web-context", context.Get (), "user-content-manager",
										   contentManager, "settings", viewSettings.Get (),
										   "default-content-security-policy", defaultPolicy, nullptr));
	}
	KR::GObjectHandle<WebKitWebView> view = KR::GObjectHandle<WebKitWebView>::Take (WEBKIT_WEB_VIEW (widget));
	views.push_back (view.Get ());
	return view;
}

// The view is only compared by address, never used, so it may already be on its way out. An
// unknown dialog is ignored. Queued views are left alone; their owners withdraw them.
void WebEngineContext::ViewDestroyed (const void* dialog, WebKitWebView* view)
{
	auto found = dialogViews.find (dialog);
	if (found == dialogViews.end ())
		return;
	std::erase (found->second, view);
	if (found->second.empty ()) {
		dialogViews.erase (found);
		// The next dialog at this address is another window, which has not booted yet.
		std::erase (bootedDialogs, dialog);
		std::erase (settlingDialogs, dialog);
	}
}

// An owner has at most one queued view: a second call replaces the first and goes to the end of
// the queue. `make` is not run from here, even if the dialog has booted.
void WebEngineContext::AddPendingView (const void* dialog, const void* owner, std::function<void ()> make)
{
	RemovePendingView (owner);
	pendingViews.push_back ({dialog, owner, std::move (make)});
	ScheduleDueViews ();
}

void WebEngineContext::RemovePendingView (const void* owner)
{
	std::erase_if (pendingViews, [owner] (const PendingView& pending) { return pending.owner == owner; });
}

// Repeated calls for a dialog change nothing. A dialog that boots while the timer runs joins it
// without restarting it: one arriving at 300 ms is settled with the others at 400 ms.
void WebEngineContext::DialogBooted (const void* dialog)
{
	if (Contains (bootedDialogs, dialog) || Contains (settlingDialogs, dialog))
		return;
	settlingDialogs.push_back (dialog);
	if (settleSource == 0)
		settleSource = g_timeout_add (BootSettleMilliseconds, &WebEngineContext::BootSettled, this);
}

gboolean WebEngineContext::BootSettled (gpointer data)
{
	auto* self = static_cast<WebEngineContext*> (data);
	self->settleSource = 0;
	// The dialogs must be moved before scheduling, which looks only at the booted ones.
	self->bootedDialogs.insert (self->bootedDialogs.end (), self->settlingDialogs.begin (),
								self->settlingDialogs.end ());
	self->settlingDialogs.clear ();
	self->ScheduleDueViews ();
	return G_SOURCE_REMOVE;
}

// Does nothing while the views' dialogs have not booted; BootSettled calls it again. If the idle
// source already exists it will find new entries by itself, so a second one is not added.
void WebEngineContext::ScheduleDueViews ()
{
	bool due = std::any_of (pendingViews.begin (), pendingViews.end (),
							[this] (const PendingView& pending) { return Contains (bootedDialogs, pending.dialog); });
	// Below the priority of drawing and of the engine's messages.
	if (due && pendingSource == 0)
		pendingSource = g_idle_add_full (G_PRIORITY_LOW, &WebEngineContext::MakePendingView, this, nullptr);
}

gboolean WebEngineContext::MakePendingView (gpointer data)
{
	auto* self = static_cast<WebEngineContext*> (data);
	// Searched afresh on each turn, because making a view may have changed the queue or the booted
	// dialogs.
	auto due =
		std::find_if (self->pendingViews.begin (), self->pendingViews.end (),
					  [self] (const PendingView& pending) { return Contains (self->bootedDialogs, pending.dialog); });
	if (due == self->pendingViews.end ()) {
		self->pendingSource = 0;
		return G_SOURCE_REMOVE;
	}
	// One view per turn of the loop; making it withdraws it from the list.
	std::function<void ()> make = std::move (due->make);
	// Taken out before it runs: `make` may add or remove queued views, which would invalidate
	// `due`, and a failing one is not tried again. The source stays even after the last view; the
	// next turn finds nothing due and clears the id.
	self->pendingViews.erase (due);
	KR_GUARDED ("WebEngineContext::MakePendingView", [&] { make (); });
	return G_SOURCE_CONTINUE;
}

// Compares `folder` as given, so it should already be in the form Normalized returns, as
// AllowReading passes it.
bool WebEngineContext::CanRead (const std::filesystem::path& folder) const
{
	return std::any_of (readableFolders.begin (), readableFolders.end (),
						[&] (const std::filesystem::path& readable) { return IsInside (folder, readable); });
}

// Returns whether the web process can read the folder. One inside a folder already granted
// succeeds even after the first view: with `/srv/pics` granted, `/srv/pics/a` gives true at any
// time, while `/srv/music` then gives false.
bool WebEngineContext::AllowReading (const std::filesystem::path& folderIn)
{
	std::filesystem::path folder = Normalized (folderIn);
	if (CanRead (folder))
		return true;
	std::error_code error;
	// The overload with an error code makes an unreadable path count as missing instead of
	// throwing.
	if (!std::filesystem::is_directory (folder, error)) {
		KR_WARNING ("the web process cannot be given the missing folder %T", folder.string ());
		return false;
	}
	// WebKitGTK spawns the web process with the first view; adding a folder then would abort.
	if (sandboxFixed) {
		KR_WARNING ("the web process sandbox is fixed; it cannot read %T", folder.string ());
		return false;
	}
	// TRUE grants reading only. The folder is recorded after the grant, so CanRead does not report
	// one that was turned down.
	webkit_web_context_add_path_to_sandbox (context.Get (), folder.c_str (), TRUE);
	readableFolders.push_back (folder);
	return true;
}

}
