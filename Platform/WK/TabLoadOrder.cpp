/*
 * Lets the tab page in front load its documents first and holds back those on hidden pages until
 * it has booted. RequestLoad either loads at once or defers; TabShown and Booted later start what
 * was deferred. No state is kept here: each decision is worked out from the engines and the
 * control's selected tab item.
 */
#include "WK/TabLoadOrder.hpp"

#include "WK/BrowserEngine.hpp"
#include "WK/ItemRecord.hpp"
#include "WK/Panel.hpp"
#include "WK/TabPage.hpp"

#include <vector>

namespace WK {

namespace {

// The pointers are borrowed from the records and last only as long as these do.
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

// A page has booted when every control on it that was asked for a document has booted it.
bool HasBooted (const Panel& page)
{
	for (const BrowserEngine* engine : EnginesOn (page)) {
		if (engine->HasDeferredLoad () || (engine->WasAskedToLoad () && !engine->IsBooted ()))
			return false;
	}
	return true;
}

const TabPage* ShownPage (const ItemRecord& tabControl)
{
	// A nullptr can mean no selection or a tab item without a page; callers that must tell these
	// apart also check selectedTabItem.
	short shown = tabControl.selectedTabItem;
	if (shown < 1 || static_cast<std::size_t> (shown) > tabControl.tabItems.size ())
		return nullptr;
	return tabControl.tabItems[static_cast<std::size_t> (shown - 1)].page;
}

void StartLoadsOn (const Panel& page)
{
	for (BrowserEngine* engine : EnginesOn (page))
		engine->StartDeferredLoad ();
}

// Once the page in front has booted, every page of the tab control may load.
void StartHiddenLoadsIfFrontBooted (const ItemRecord& tabControl)
{
	const TabPage* front = ShownPage (tabControl);
	// With nothing selected, hidden loads stay held. A selected tab item without a page has
	// nothing to wait for, so they start.
	if (tabControl.selectedTabItem == 0 || (front != nullptr && !HasBooted (*front)))
		return;
	// Pages collected first: a load may make records change.
	std::vector<const TabPage*> pages;
	for (const TabItemState& tabItem : tabControl.tabItems) {
		if (tabItem.page != nullptr && tabItem.page != front)
			pages.push_back (tabItem.page);
	}
	for (const TabPage* page : pages)
		StartLoadsOn (*page);
}

}

const ItemRecord* TabLoadOrder::TabControlOf (const Panel& panel)
{
	const auto* page = dynamic_cast<const TabPage*> (&panel);
	// A page that was taken off its tab item has no owner and is treated like an ordinary panel.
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
	const TabPage* front = ShownPage (*control);
	bool inFront = front == &panel;
	// With tab 1 in front and still booting, a request from tab 2 is deferred; once tab 1 has
	// booted, it loads at once.
	bool frontBooted = control->selectedTabItem != 0 && (front == nullptr || HasBooted (*front));
	if (inFront || frontBooted)
		engine.Load (url);
	else
		engine.DeferLoad (url);
}

void TabLoadOrder::TabShown (const ItemRecord& tabControl)
{
	// The front page's own deferred loads start first, so the check below counts them as not yet
	// booted unless they already are.
	if (const TabPage* front = ShownPage (tabControl))
		StartLoadsOn (*front);
	StartHiddenLoadsIfFrontBooted (tabControl);
}

void TabLoadOrder::Booted (const Panel& panel)
{
	const ItemRecord* control = TabControlOf (panel);
	// Only the front page's boot releases the others; a hidden page that boots changes nothing.
	if (control != nullptr && ShownPage (*control) == &panel)
		StartHiddenLoadsIfFrontBooted (*control);
}

}
