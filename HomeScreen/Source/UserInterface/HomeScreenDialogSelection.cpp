// The decorator's selection and page switching.
#include "UserInterface/HomeScreenDialogDecorator.hpp"

#include "KR/Assert.hpp"
#include "Model/IActionItem.hpp"
#include "Model/IContentItem.hpp"
#include "Model/ILogWriter.hpp"

namespace HS::UI {

// Selects the entry with this id and deselects the others; an unknown id leaves none selected. The
// pass follows bar order, so when the selection moves from the third entry to the first, the third
// is still selected while the first is activated.
void HomeScreenDialogDecorator::SelectItem (const EntryId& id)
{
	// By index: an entry's activation runs host code, and nothing here may dangle if it adds entries.
	for (std::size_t i = 0; i < navItems.size (); ++i) {
		NavigatorButtonItem* entry = ButtonEntryOf (navItems[i]);
		if (entry == nullptr)
			continue;
		if (entry->GetItem ().Id () == id)
			entry->Select ();
		else
			entry->Deselect ();
	}
}

std::optional<EntryId> HomeScreenDialogDecorator::GetSelectedItem ()
{
	for (NavItem& navItem : navItems) {
		const NavigatorButtonItem* entry = ButtonEntryOf (navItem);
		if (entry != nullptr && entry->IsSelected ())
			return entry->GetItem ().Id ();
	}
	return std::nullopt;
}

// Looks at each entry instead of comparing with GetSelectedItem (), which reports only the first
// selected one.
bool HomeScreenDialogDecorator::IsItemSelected (const EntryId& id)
{
	for (NavItem& navItem : navItems) {
		const NavigatorButtonItem* entry = ButtonEntryOf (navItem);
		if (entry != nullptr && entry->IsSelected () && entry->GetItem ().Id () == id)
			return true;
	}
	return false;
}

// The header and the tab page are switched before SelectItem (), so the item is told of its
// selection when its page is already in front.
void HomeScreenDialogDecorator::ActivateContentItem (const ContentItem& entry)
{
	headerText.SetText (entry.GetContentItem ().HeaderText ());
	headerIcon.SetIcon (entry.GetContentItem ().HeaderIcon ());
	// Tab items count from 1, so 0 means that the entry has no page or that no tab item holds it.
	short tabItem = 0;
	for (short i = 1; entry.GetPage () != nullptr && i <= tabControl.GetItemCount (); ++i) {
		if (tabControl.GetTabPage (i) == entry.GetPage ()) {
			tabItem = i;
			break;
		}
	}
	tabControl.SelectItem (tabItem);
	SelectItem (entry.GetItem ().Id ());
}

// The callback runs after the switch, and only if the id was found; the entry it receives is meant
// for the duration of the call.
void HomeScreenDialogDecorator::ActivateContentItem (const EntryId& id,
													 KR::FunctionRef<void (const ContentItem&)> callback)
{
	for (NavItem& navItem : navItems) {
		const NavigatorButtonItem* entry = ButtonEntryOf (navItem);
		if (entry == nullptr || entry->GetItem ().Id () != id)
			continue;
		KR_ASSERT (std::holds_alternative<ContentItem> (navItem));
		const ContentItem& contentEntry = std::get<ContentItem> (navItem);
		ActivateContentItem (contentEntry);
		callback (contentEntry);
		return;
	}
}

void HomeScreenDialogDecorator::SwitchToEntryPage (const EntryId& id)
{
	ActivateContentItem (
		id, [this] (const ContentItem& entry) { logWriter->LogPageSelected (entry.GetItem ().UsageId ()); });
}

void HomeScreenDialogDecorator::OnContentButtonClicked (const WK::Button& button)
{
	// The id is copied out of the entry, so the steps after the search don't depend on a reference
	// into the bar.
	std::optional<EntryId> clickedId;
	for (NavItem& navItem : navItems) {
		auto* entry = std::get_if<ContentItem> (&navItem);
		if (entry != nullptr && entry->GetButton () == button) {
			clickedId = entry->GetItem ().Id ();
			break;
		}
	}
	// A click on the entry already shown ends here, so it is neither activated nor logged again.
	if (!clickedId || IsItemSelected (*clickedId))
		return;
	ActivateContentItem (
		*clickedId, [this] (const ContentItem& entry) { logWriter->LogPageSelected (entry.GetItem ().UsageId ()); });
	SelectItem (*clickedId);
}

// Lends the selection to the action, then gives it back. With page A shown, clicking action B
// selects B, which runs it, and then selects A again; the header and the tab page are not touched
// here.
void HomeScreenDialogDecorator::OnActionButtonClicked (const WK::Button& button)
{
	std::optional<EntryId> actionId;
	KR::UniString usageId;
	for (NavItem& navItem : navItems) {
		auto* entry = std::get_if<ActionItem> (&navItem);
		if (entry != nullptr && entry->GetButton () == button) {
			actionId = entry->GetItem ().Id ();
			usageId = entry->GetActionItem ().UsageId ();
			break;
		}
	}
	if (!actionId)
		return;
	// Logged before the action runs, so an action that throws is still recorded. The usage id was
	// copied during the search for the same reason as the entry's id.
	logWriter->LogProjectAction (usageId);
	std::optional<EntryId> selectedItem = GetSelectedItem ();
	KR_ASSERT (selectedItem.has_value ());
	// The action runs inside this selection. If it throws, the selection goes back first, so
	// the bar never keeps showing the action as the selected entry.
	try {
		SelectItem (*actionId);
	} catch (...) {
		SelectItem (selectedItem.value_or (EntryId ()));
		throw;
	}
	SelectItem (selectedItem.value_or (EntryId ()));
}

}
