/*
 * Ties a panel to one item of a tab control and unties it on destruction. The constructor enters
 * the page into the item's state and keeps the item's serial; the destructor and GetTabItem find
 * the item again by that serial, so they do not depend on its position. A null owner means
 * detached, and both then leave the records alone.
 */
#include "WK/TabPage.hpp"

#include "KR/Assert.hpp"
#include "WK/Presenter.hpp"
#include "WK/TabControl.hpp"

namespace WK {

TabPage::TabPage (const TabControl& tabControl, short tabItem, long long /*resourceModule*/, short templateId,
				  long long templateResourceModule) :
	Panel (templateResourceModule, templateId),
	owner (&tabControl.GetPanel ()), controlIndex (tabControl.GetIndex ())
{
	ItemRecord* control = owner->FindRecord (controlIndex);
	if (!KR_PRECOND (control != nullptr && IsTabControlKind (control->kind)) ||
		!KR_PRECOND (tabItem >= 1 && static_cast<std::size_t> (tabItem) <= control->tabItems.size ())) {
		owner = nullptr;
		return;
	}
	TabItemState& state = control->tabItems[static_cast<std::size_t> (tabItem - 1)];
	// An earlier page on this item is detached first; otherwise its destructor would match the
	// same serial and clear the new page's entry.
	if (!KR_ASSERT (state.page == nullptr)) {
		state.page->owner = nullptr;
		state.page->tabItemSerial = 0;
	}
	state.page = this;
	tabItemSerial = state.serial;
	SetSize ({control->rect.GetWidth (), control->rect.GetHeight ()});
	if (Presenter* presenter = GetPresenter ())
		presenter->PanelCreated (*this);
	owner->NotifyItemChanged (controlIndex);
}

TabPage::~TabPage ()
{
	if (owner == nullptr)
		return;
	if (ItemRecord* control = owner->FindRecord (controlIndex)) {
		for (TabItemState& state : control->tabItems) {
			if (state.serial == tabItemSerial)
				state.page = nullptr;
		}
		owner->NotifyItemChanged (controlIndex);
	}
}

short TabPage::GetTabItem () const
{
	if (owner == nullptr)
		return 0;
	const ItemRecord* control = owner->FindRecord (controlIndex);
	if (control == nullptr)
		return 0;
	for (std::size_t i = 0; i < control->tabItems.size (); ++i) {
		if (control->tabItems[i].serial == tabItemSerial)
			return static_cast<short> (i + 1);
	}
	return 0;
}

}
