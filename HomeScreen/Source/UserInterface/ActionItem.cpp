/*
 * Ties a bar button to a borrowed action, which must outlive the entry; an exception from Execute
 * () passes out of Activate ().
 */
#include "UserInterface/ActionItem.hpp"

#include "Model/IActionItem.hpp"

namespace HS::UI {

ActionItem::ActionItem (std::unique_ptr<WK::Button> button, HS::IActionItem& item) :
	NavigatorButtonItem (std::move (button), item), actionItem (item)
{
}

ActionItem::~ActionItem () = default;

void ActionItem::Activate ()
{
	actionItem.Execute ();
}

}
