#pragma once

#include "HomeScreenExport.hpp"
#include "WK/TabControl.hpp"

namespace HS {

// Where a content item creates its page: the dialog's tab control and the tab item to fill.
class HS_EXPORT ContentCreationContext final {
public:
	ContentCreationContext (const WK::TabControl& tabControl, short tabItem);
	ContentCreationContext (const ContentCreationContext&) = default;
	ContentCreationContext (ContentCreationContext&&) = default;
	ContentCreationContext& operator= (const ContentCreationContext&) = default;
	ContentCreationContext& operator= (ContentCreationContext&&) = default;

	const WK::TabControl& TabControl () const { return *tabControl; }
	short TabItem () const { return tabItem; }

private:
	const WK::TabControl* tabControl;
	short tabItem;
};

}
