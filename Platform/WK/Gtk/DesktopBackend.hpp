#pragma once

#include "WK/BrowserEngineFactory.hpp"
#include "WK/BrowserFolders.hpp"
#include "WK/Gtk/WebEngineSettings.hpp"

#include <memory>

namespace WK {
class Presenter;
}

namespace WK::Gtk {

class GtkPresenter;
class WebEngineContext;

// Makes the toolkit real on a Linux desktop for as long as it lives: installs the GTK presenter
// and the WebKitGTK browser engines, and restores the headless model when it goes. GTK must be
// initialised first; make it before the first dialog and destroy it after the last.
class DesktopBackend final {
public:
	explicit DesktopBackend (WebEngineSettings settings);
	DesktopBackend (const DesktopBackend&) = delete;
	DesktopBackend& operator= (const DesktopBackend&) = delete;
	~DesktopBackend ();

	GtkPresenter& GetPresenter () const { return *presenter; }
	WebEngineContext& GetWebContext () const { return *context; }

private:
	std::unique_ptr<GtkPresenter> presenter;
	std::shared_ptr<WebEngineContext> context;
	Presenter* previousPresenter;
	BrowserEngineFactory previousFactory;
	BrowserFolderGrant previousFolderGrant;
};

}
