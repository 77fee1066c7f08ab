#include "UserInterface/ContentItem.hpp"

#include "Model/ContentCreationContext.hpp"
#include "Model/IContentItem.hpp"
#include "WK/TabControl.hpp"

namespace HS::UI {

ContentItem::ContentItem (std::unique_ptr<WK::Button> button, WK::TabControl& tabControl, HS::IContentItem& item,
						  std::unique_ptr<ContentNavigator> navigator, HS::ILogWriter& logWriter) :
	NavigatorButtonItem (std::move (button), item),
	navigator (std::move (navigator)), contentItem (item)
{
	// The page's entry tells screen readers whether it is the current page.
	GetButton ().SetChecked (false);
	tabControl.AppendItem ();
	// Tab items count from 1, so the one just appended has the new count as its index.
	ContentCreationContext context (tabControl, tabControl.GetItemCount ());
	page = contentItem.CreateContent (context, *this->navigator, logWriter);
}

ContentItem::~ContentItem ()
{
	page.reset ();
	navigator.reset ();
}

void ContentItem::Activate ()
{
	contentItem.OnSelected ();
}

}
