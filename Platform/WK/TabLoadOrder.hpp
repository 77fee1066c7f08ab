#pragma once

#include "KR/UniString.hpp"

namespace WK {

class BrowserEngine;
class Panel;
struct ItemRecord;

// The browser controls of a tab control's pages share one web process, so documents parsed at the
// same time hold each other up, and every loaded document costs memory. The page in front loads;
// a hidden page loads when it is first shown, and until then its control keeps only the URL. While
// no page is in front, every page waits.
class TabLoadOrder final {
public:
	// A load asked for by a browser control on the panel.
	static void RequestLoad (const Panel& panel, BrowserEngine& engine, const KR::UniString& url);
	// The tab control (its record) has just brought another tab item to the front.
	static void TabShown (const ItemRecord& tabControl);

private:
	// The record of the tab control that shows the panel, or nullptr for a panel on no tab page.
	static const ItemRecord* TabControlOf (const Panel& panel);
};

}
