/*
 * Decides whether a browser control's load runs at once or waits, judging by the tab control's
 * record alone. A panel on no tab page, or the page in front, loads directly; otherwise the engine
 * is given the URL to defer. TabShown later starts the deferred loads of the page then in front.
 * No state is kept here.
 */
#include "WK/TabLoadOrder.hpp"

#include "WK/BrowserEngine.hpp"
#include "WK/ItemRecord.hpp"
#include "WK/Panel.hpp"
#include "WK/TabPage.hpp"

#include <vector>

namespace WK {

namespace {

std::vector<BrowserEngine*> EnginesOn (const Panel& panel)
{
	std::vector<BrowserEngine*> engines;
	for (short index : panel.GetItemNumbers ()) {
		const ItemRecord* record = panel.FindRecord (index);
		if (record != nullptr && record->kind == ItemKind::Browser && record->browserEngine != nullptr)
			engines.push_back (record->browserEngine.get ());
	}
	return engines;
}

const TabPage* ShownPage (const ItemRecord& tabControl)
{
	short shown = tabControl.selectedTabItem;
	// Tab items count from 1, the vector from 0: with three items, 3 reads element 2, while 0 or 4
	// gives nullptr.
	if (shown < 1 || static_cast<std::size_t> (shown) > tabControl.tabItems.size ())
		return nullptr;
	return tabControl.tabItems[static_cast<std::size_t> (shown - 1)].page;
}

void StartLoadsOn (const Panel& page)
{
	for (BrowserEngine* engine : EnginesOn (page))
		engine->StartDeferredLoad ();
}

}

const ItemRecord* TabLoadOrder::TabControlOf (const Panel& panel)
{
	const auto* page = dynamic_cast<const TabPage*> (&panel);
	if (page == nullptr || page->owner == nullptr)
		return nullptr;
	const ItemRecord* control = page->owner->FindRecord (page->controlIndex);
	return control != nullptr && IsTabControlKind (control->kind) ? control : nullptr;
}

void TabLoadOrder::RequestLoad (const Panel& panel, BrowserEngine& engine, const KR::UniString& url)
{
	const ItemRecord* control = TabControlOf (panel);
	if (control == nullptr) {
		engine.Load (url);
		return;
	}
	// With no page in front ShownPage gives nullptr, which equals no panel, so the URL is
	// deferred.
	if (ShownPage (*control) == &panel)
		engine.Load (url);
	else
		engine.DeferLoad (url);
}

void TabLoadOrder::TabShown (const ItemRecord& tabControl)
{
	if (const TabPage* front = ShownPage (tabControl))
		StartLoadsOn (*front);
}

}
