#pragma once

#include "KR/HashTable.hpp"
#include "KR/UniString.hpp"
#include "WB/Base.hpp"

#include <utility>
#include <vector>

namespace WB {

// A script object: named items, kept in the order they were first added (the order the page
// sees them in). A script object registered with a browser is a global of the object's name.
class Object final : public Base {
public:
	static constexpr Kind StaticKind = Kind::Object;
	static constexpr const char* ClassName = "an object";

	using Item = std::pair<KR::UniString, KR::Ref<Base>>;

	explicit Object (const KR::UniString& name = KR::UniString ());

	const KR::UniString& GetName () const { return name; }

	// Adding a name again replaces its value and keeps its place.
	void AddItem (const KR::UniString& itemName, KR::Ref<Base> value);
	// Room for this many items: an object built with a known set of names grows only once.
	void Reserve (std::size_t count) { ordered.reserve (count); }

	// Looking up a name that is not there throws KR::IllegalReferenceException.
	const KR::HashTable<KR::UniString, KR::Ref<Base>>& GetItemTable () const;
	const std::vector<Item>& GetItemsInOrder () const { return ordered; }
	std::size_t GetSize () const { return ordered.size (); }

private:
	KR::UniString name;
	std::vector<Item> ordered;
	// Built on the first lookup: most objects (results for the page) are only written out.
	mutable KR::HashTable<KR::UniString, KR::Ref<Base>> table;
	mutable bool tableBuilt = false;
};

}
