#pragma once

#include "UserInterface/ContentNavigator.hpp"
#include "UserInterface/NavigatorButtonItem.hpp"
#include "WK/TabPage.hpp"

#include <memory>

namespace WK {
class TabControl;
}

namespace HS {
class IContentItem;
class ILogWriter;
}

namespace HS::UI {

// A content entry of the bar: owns the page its item created on a tab item of its own, and the
// navigator handed to that page.
class ContentItem final : public NavigatorButtonItem {
public:
	// Appends a tab item and has the item create its page there at once.
	ContentItem (std::unique_ptr<WK::Button> button, WK::TabControl& tabControl, HS::IContentItem& item,
				 std::unique_ptr<ContentNavigator> navigator, HS::ILogWriter& logWriter);
	ContentItem (ContentItem&&) = default;
	ContentItem& operator= (ContentItem&&) = delete;
	// The page goes first, while its navigator is still there, then the navigator and the button.
	~ContentItem () override;

	const WK::TabPage* GetPage () const { return page.get (); }
	HS::IContentItem& GetContentItem () const { return contentItem; }

protected:
	// Tells the model item that it was selected.
	void Activate () override;

private:
	std::unique_ptr<WK::TabPage> page;
	std::unique_ptr<ContentNavigator> navigator;
	HS::IContentItem& contentItem;
};

}
