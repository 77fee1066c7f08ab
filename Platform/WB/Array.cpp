/*
 * Appends to and empties the item list, taking references by move.
 */
#include "WB/Array.hpp"

#include <utility>

namespace WB {

Array::Array () : Base (StaticKind)
{
}

void Array::AddItem (KR::Ref<Base> item)
{
	items.Push (std::move (item));
}

void Array::Clear ()
{
	items.Clear ();
}

}
