#pragma once

#include "KR/UniString.hpp"

namespace WK {

class BrowserEngine;
class Panel;
struct ItemRecord;

// The browser controls of a tab control's pages share one web process, so documents parsed at the
// same time hold each other up. The page in front loads first; a hidden page loads when it is
// first shown or once the page in front has booted, whichever comes first. Until then its control
// keeps only the URL. A page in front without browser controls counts as booted; while no page
// is in front, hidden pages wait.
class TabLoadOrder final {
public:
	// A load asked for by a browser control on the panel.
	static void RequestLoad (const Panel& panel, BrowserEngine& engine, const KR::UniString& url);
	// The tab control (its record) has just brought another tab item to the front.
	static void TabShown (const ItemRecord& tabControl);
	// A browser control on the panel has booted its document.
	static void Booted (const Panel& panel);

private:
	// The record of the tab control that shows the panel, or nullptr for a panel on no tab page.
	static const ItemRecord* TabControlOf (const Panel& panel);
};

}
