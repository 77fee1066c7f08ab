/*
 * Changes and reads the tab items in the control's record, which each call fetches anew; without a
 * record, reads give 0 or nullptr and changes do nothing. Tab items count from 1 while the vector
 * counts from 0. Changes are reported through Changed, and a new selection also lets TabLoadOrder
 * start loads that were held back.
 */
#include "WK/TabControl.hpp"

#include "KR/Assert.hpp"
#include "WK/Panel.hpp"
#include "WK/SimpleTab.hpp"
#include "WK/TabLoadOrder.hpp"
#include "WK/TabPage.hpp"

namespace WK {

// Serials are shared by all tab controls and start at 1, which leaves 0 for a page taken off its
// tab item.
unsigned long long NewTabItemSerial ()
{
	static unsigned long long serial = 0;
	return ++serial;
}

TabControl::TabControl (const Panel& panel, short index) :
	Item (panel, index, {ItemKind::TabControl, ItemKind::SimpleTab})
{
}

TabControl::TabControl (const Panel& panel, short index, std::initializer_list<ItemKind> kinds) :
	Item (panel, index, kinds)
{
}

void TabControl::AppendItem () const
{
	if (ItemRecord* record = Record ()) {
		record->tabItems.push_back ({NewTabItemSerial (), nullptr});
		Changed ();
	}
}

void TabControl::DeleteItem (short tabItem) const
{
	ItemRecord* record = Record ();
	if (record == nullptr || !KR_PRECOND (tabItem >= 1 && tabItem <= GetItemCount ()))
		return;
	auto position = record->tabItems.begin () + (tabItem - 1);
	if (TabPage* page = position->page) {
		page->owner = nullptr;
		page->tabItemSerial = 0;
	}
	record->tabItems.erase (position);
	// Keeps the same tab selected although the numbers shift: with 3 selected, deleting 1 makes it
	// 2, and deleting 3 itself leaves 0.
	if (record->selectedTabItem == tabItem)
		record->selectedTabItem = 0;
	else if (record->selectedTabItem > tabItem)
		--record->selectedTabItem;
	Changed ();
}

short TabControl::GetItemCount () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? static_cast<short> (record->tabItems.size ()) : short (0);
}

TabPage* TabControl::GetTabPage (short tabItem) const
{
	const ItemRecord* record = Record ();
	if (record == nullptr || tabItem < 1 || tabItem > GetItemCount ())
		return nullptr;
	return record->tabItems[static_cast<std::size_t> (tabItem - 1)].page;
}

void TabControl::SelectItem (short tabItem) const
{
	ItemRecord* record = Record ();
	if (record == nullptr || !KR_PRECOND (tabItem >= 0 && tabItem <= GetItemCount ()))
		return;
	if (record->selectedTabItem == tabItem)
		return;
	record->selectedTabItem = tabItem;
	Changed ();
	// Must follow the new selection, from which TabShown finds the page in front.
	TabLoadOrder::TabShown (*record);
}

short TabControl::GetSelectedItem () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? record->selectedTabItem : short (0);
}

SimpleTab::SimpleTab (const Panel& panel, short index) : TabControl (panel, index, {ItemKind::SimpleTab})
{
}

}
