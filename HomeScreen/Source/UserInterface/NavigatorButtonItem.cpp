/*
 * Switches a navigator button between its selected and plain look, with one flag guarding both
 * directions so that repeated calls do nothing. Select ends in the virtual Activate, which is
 * empty here.
 */
#include "UserInterface/NavigatorButtonItem.hpp"

#include "Model/INavigatorItem.hpp"
#include "WK/ItemFontProperty.hpp"

namespace HS::UI {

NavigatorButtonItem::NavigatorButtonItem (std::unique_ptr<WK::Button> button, HS::INavigatorItem& item) :
	button (std::move (button)), item (item)
{
}

NavigatorButtonItem::~NavigatorButtonItem () = default;

void NavigatorButtonItem::Select ()
{
	if (selected)
		return;
	selected = true;
	button->SetFontStyle (WK::ItemFontProperty::BoldStyle);
	button->SetIcon (item.SelectedIcon ());
	// Only the pages are choices; an action is selected just while it runs.
	if (button->IsChecked ().has_value ())
		button->SetChecked (true);
	// Comes last, so an override finds flag and look already set, and a nested Select returns at
	// once.
	Activate ();
}

void NavigatorButtonItem::Deselect ()
{
	if (!selected)
		return;
	selected = false;
	button->SetFontStyle (WK::ItemFontProperty::PlainStyle);
	button->SetIcon (item.Icon ());
	if (button->IsChecked ().has_value ())
		button->SetChecked (false);
}

void NavigatorButtonItem::Activate ()
{
}

}
