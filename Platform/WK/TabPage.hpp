#pragma once

#include "WK/Panel.hpp"

namespace WK {

class TabControl;

// A panel shown on one tab item of a tab control, built from a template. It takes the tab
// control's size and follows its resizing. Destroying the page frees its tab item.
class TabPage : public Panel {
public:
	TabPage (const TabControl& tabControl, short tabItem, long long resourceModule, short templateId,
			 long long templateResourceModule);
	~TabPage () override;

	// The tab item it is shown on (counted from 1), or 0 once that tab item was deleted.
	short GetTabItem () const;
	// The panel of the tab control, or nullptr once the page was detached.
	Panel* GetOwnerPanel () const { return owner; }

private:
	friend class Panel;
	friend class TabControl;
	friend class TabLoadOrder;

	Panel* owner;
	short controlIndex;
	unsigned long long tabItemSerial = 0;
};

}
