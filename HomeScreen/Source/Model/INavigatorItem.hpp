#pragma once

#include "HomeScreenExport.hpp"
#include "KR/UniString.hpp"
#include "Model/EntryId.hpp"
#include "WK/Icon.hpp"

namespace HS {

// One button of the navigator bar: a content item with a page, or an action item.
class HS_EXPORT INavigatorItem {
public:
	INavigatorItem () = default;
	INavigatorItem (const INavigatorItem&) = default;
	INavigatorItem& operator= (const INavigatorItem&) = default;
	virtual ~INavigatorItem ();

	virtual EntryId Id () = 0;
	virtual WK::Icon Icon () = 0;
	virtual WK::Icon SelectedIcon () = 0;
	virtual KR::UniString Text () = 0;
	// Fixed, not localised: the key under which the item's use is logged.
	virtual KR::UniString UsageId () = 0;
};

}
