/*
 * Installs a GTK presenter, a browser engine factory and a folder grant, and puts the previous
 * ones back on destruction. The factory and the grant hold the web context weakly, so they do not
 * keep it alive: once it is gone, the factory gives no engine and the grant refuses.
 */
#include "WK/Gtk/DesktopBackend.hpp"

#include "WK/BrowserFolders.hpp"
#include "WK/Gtk/GtkPresenter.hpp"
#include "WK/Gtk/WebEngineContext.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"
#include "WK/ItemRecord.hpp"
#include "WK/Panel.hpp"
#include "WK/Presenter.hpp"
#include "WK/TabPage.hpp"

namespace WK::Gtk {

namespace {

// The dialog a panel belongs to: tab pages lead to the panel of their tab control.
const Panel* DialogOf (const Panel& panel)
{
	const Panel* current = &panel;
	// Tab pages can nest, so this climbs until it meets another kind of panel; a page without an
	// owner is itself the answer.
	while (const auto* page = dynamic_cast<const TabPage*> (current)) {
		const Panel* owner = page->GetOwnerPanel ();
		if (owner == nullptr)
			break;
		current = owner;
	}
	return current;
}

}

DesktopBackend::DesktopBackend (WebEngineSettings settings) :
	presenter (std::make_unique<GtkPresenter> ()), context (std::make_shared<WebEngineContext> (std::move (settings))),
	previousPresenter (WK::GetPresenter ())
{
	WK::SetPresenter (presenter.get ());
	std::weak_ptr<WebEngineContext> weakContext = context;
	previousFactory =
		SetBrowserEngineFactory ([weakContext] (Panel& panel, short index) -> std::shared_ptr<BrowserEngine> {
			std::shared_ptr<WebEngineContext> shared = weakContext.lock ();
			if (shared == nullptr)
				return nullptr;
			const ItemRecord* record = panel.FindRecord (index);
			return std::make_shared<WebKitBrowserEngine> (
				shared, DialogOf (panel), record != nullptr ? record->contentSecurityPolicy : std::string ());
		});
	previousFolderGrant = SetBrowserFolderGrant ([weakContext] (const std::filesystem::path& folder) {
		std::shared_ptr<WebEngineContext> shared = weakContext.lock ();
		return shared != nullptr && shared->AllowReading (folder);
	});
}

DesktopBackend::~DesktopBackend ()
{
	SetBrowserEngineFactory (std::move (previousFactory));
	SetBrowserFolderGrant (std::move (previousFolderGrant));
	// A presenter installed by someone else in the meantime is left in place.
	if (WK::GetPresenter () == presenter.get ())
		WK::SetPresenter (previousPresenter);
}

}
