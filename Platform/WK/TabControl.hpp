#pragma once

#include "WK/Item.hpp"

#include <initializer_list>

namespace WK {

class Panel;
class TabPage;

// A stack of tab items (counted from 1), each of which may carry one tab page; the selected
// item's page is the one shown. Tab item 0 stands for none and shows nothing.
class TabControl : public Item {
public:
	TabControl (const Panel& panel, short index);

	void AppendItem () const;
	// Deleting a tab item detaches its page, which then shows nowhere.
	void DeleteItem (short tabItem) const;
	short GetItemCount () const;
	// The page on the tab item, or nullptr.
	TabPage* GetTabPage (short tabItem) const;
	void SelectItem (short tabItem) const;
	short GetSelectedItem () const;

protected:
	TabControl (const Panel& panel, short index, std::initializer_list<ItemKind> kinds);
};

}
