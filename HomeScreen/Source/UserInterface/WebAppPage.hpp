#pragma once

#include "FL/Location.hpp"
#include "HomeScreenExport.hpp"
#include "WK/Browser.hpp"
#include "WK/BrowserBase.hpp"
#include "WK/TabPage.hpp"
#include "WebApp/HostAppExtensionSet.hpp"
#include "WebApp/IHostAppExtension.hpp"

#include <memory>
#include <vector>

namespace WK {
class TabControl;
struct BrowserKeyboardEventArg;
}

namespace HS {
class ISpecFolderGetter;
}

namespace HS::UI {

// The tab page that shows the embedded web application for one content entry: writes the
// document to the working file, publishes the extensions as `hostApp` before the load, loads
// the file at the entry's route and keeps browser shortcuts from the page.
class HS_EXPORT WebAppPage final : public WK::TabPage {
public:
	enum class StartPage {
		Home = 0,
		Learn = 1,
		News = 2,
		Recent = 3
	};

	WebAppPage (const WK::TabControl& tabControl, short tabItem, StartPage startPage,
				const ISpecFolderGetter& specFolderGetter, std::vector<std::unique_ptr<IHostAppExtension>> extensions);
	// The extensions go first, then the browser, then the page.
	~WebAppPage () override;

	// The hash route of a start page ("#/learn").
	static const char* GetRoute (StartPage startPage);
	// Which keys reach the page: typing, navigation keys and the usual editing shortcuts.
	static WK::BrowserBase::KeyEventResult FilterKey (const WK::BrowserBase& browser,
													  const WK::BrowserKeyboardEventArg& key);

private:
	// Written, and named to the browser engine, before the browser control is made.
	FL::Location workingFile;
	WK::Browser browser;
	HostAppExtensionSet extensions;
	const ISpecFolderGetter& specFolderGetter;
};

}
