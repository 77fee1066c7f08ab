/*
 * Keeps items in a vector in first-added order and, once needed, also in a hash table. The table
 * is filled by the first lookup, or by an addition when sixteen items are already held; from then
 * on both must be updated together.
 */
#include "WB/Object.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace WB {

Object::Object (const KR::UniString& name) : Base (StaticKind), name (name)
{
}

namespace {

// Small objects find a name by scanning; larger ones keep the table, so adding stays cheap.
constexpr std::size_t ScanLimit = 16;

}

void Object::AddItem (const KR::UniString& itemName, KR::Ref<Base> value)
{
	if (!tableBuilt && ordered.size () >= ScanLimit)
		GetItemTable ();
	bool known = tableBuilt ? table.ContainsKey (itemName)
							: std::any_of (ordered.begin (), ordered.end (),
										   [&] (const Item& item) { return item.first == itemName; });
	// Put gets a copy of the reference, because the vector takes it by move below.
	if (tableBuilt)
		table.Put (itemName, value);
	if (known) {
		for (Item& item : ordered) {
			if (item.first == itemName) {
				item.second = std::move (value);
				break;
			}
		}
		return;
	}
	ordered.emplace_back (itemName, std::move (value));
}

const KR::HashTable<KR::UniString, KR::Ref<Base>>& Object::GetItemTable () const
{
	if (!tableBuilt) {
		for (const Item& item : ordered)
			table.Put (item.first, item.second);
		tableBuilt = true;
	}
	return table;
}

}
