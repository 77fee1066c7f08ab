#pragma once

#include "KR/Array.hpp"
#include "WB/Base.hpp"

#include <cstddef>

namespace WB {

// An ordered list of script values.
class Array final : public Base {
public:
	static constexpr Kind StaticKind = Kind::Array;
	static constexpr const char* ClassName = "an array";

	Array ();

	void AddItem (KR::Ref<Base> item);
	// Room for this many items: a list built to a known length grows only once.
	void Reserve (std::size_t count) { items.Reserve (count); }
	void Clear ();
	const KR::Array<KR::Ref<Base>>& GetItemArray () const { return items; }
	std::size_t GetSize () const { return items.GetSize (); }

private:
	KR::Array<KR::Ref<Base>> items;
};

}
