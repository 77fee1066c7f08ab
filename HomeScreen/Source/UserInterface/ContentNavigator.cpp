/*
 * Passes a page's request to switch entries straight to the decorator, which it borrows and which
 * must outlive it.
 */
#include "UserInterface/ContentNavigator.hpp"

#include "UserInterface/HomeScreenDialogDecorator.hpp"

namespace HS::UI {

ContentNavigator::ContentNavigator (HomeScreenDialogDecorator& decorator) : decorator (decorator)
{
}

ContentNavigator::~ContentNavigator () = default;

void ContentNavigator::SwitchToEntryPage (const EntryId& id)
{
	decorator.SwitchToEntryPage (id);
}

}
