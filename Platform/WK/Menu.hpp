/*
 * Keeps a title and copies of the entries in the order they were added.
 */
#pragma once

#include "KR/UniString.hpp"
#include "WK/MenuSimpleItem.hpp"

#include <vector>

namespace WK {

// A titled list of menu entries, top to bottom.
class Menu final {
public:
	explicit Menu (const KR::UniString& title) : title (title) {}

	void AddItem (const MenuSimpleItem& item) { items.push_back (item); }

	const KR::UniString& GetTitle () const { return title; }
	// A later AddItem may move the entries, so references into this list should not be kept across
	// it.
	const std::vector<MenuSimpleItem>& GetItems () const { return items; }

private:
	KR::UniString title;
	std::vector<MenuSimpleItem> items;
};

}
