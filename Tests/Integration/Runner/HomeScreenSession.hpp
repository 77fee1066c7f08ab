#pragma once

#include "Runner/RecordingHost.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace WK {
class Dialog;
class TabPage;
}

namespace WK::Gtk {
class WebKitBrowserEngine;
}

namespace HS {
class HomeScreen;
}

namespace HS::UI {
class HomeScreenDialogDecorator;
}

namespace HS::Integration {

// Which web pages the runner's home screen has, by route name ("home", "recent", "learn", "news").
struct SessionOptions {
	std::vector<std::string> pages = {"home", "recent", "learn", "news"};
	bool actions = true;
	// Makes the sample-project service of the Home and Learn entries; the recording one when empty.
	std::function<std::unique_ptr<ISampleProjectManager> ()> makeSampleProjectManager;
};

// A home screen as a host makes it: the module's entries with recording host services, the dialog
// from template 30000 and its decorator. With the desktop backend installed it is a real window.
class HomeScreenSession final {
public:
	HomeScreenSession (const SessionOptions& options, HostRecord& record);
	HomeScreenSession (const HomeScreenSession&) = delete;
	HomeScreenSession& operator= (const HomeScreenSession&) = delete;
	~HomeScreenSession ();

	WK::Dialog& GetDialog () const { return *dialog; }
	HS::HomeScreen& GetHomeScreen () const { return *homeScreen; }

	// The pages of the dialog's tab control, in tab order.
	std::vector<WK::TabPage*> GetPages () const;
	// The browser engine of the page with the route ("learn"), or nullptr. A hidden page's engine
	// exists before its document loads.
	WK::Gtk::WebKitBrowserEngine* FindEngine (const std::string& route) const;
	WK::TabPage* FindPage (const std::string& route) const;
	// Brings the page with the route to the front, as its navigator button does (a hidden page
	// loads when first shown); false when there is no such page.
	[[nodiscard]] bool Show (const std::string& route) const;
	std::vector<WK::Gtk::WebKitBrowserEngine*> GetEngines () const;
	// The navigator button that shows the text, or 0.
	short FindNavigatorButton (const std::string& text) const;

private:
	std::unique_ptr<HS::HomeScreen> homeScreen;
	std::unique_ptr<WK::Dialog> dialog;
	std::unique_ptr<HS::UI::HomeScreenDialogDecorator> decorator;
	// The routes of the pages made, in tab order.
	std::vector<std::string> routes;
};

}
