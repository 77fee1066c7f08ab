/*
 * Builds numbered item records from a dialog template and carries changes and user actions between
 * them, the presenter and the observers. Records are kept by number, and the bindings from GetItem
 * refer to them by that number. Item changes reach the presenter through NotifyItemChanged, at
 * once or gathered until the outermost EndMoveResizeItems. A click runs the item's own handlers
 * first and the panel's observers after them. Handlers may remove items or destroy the panel, so
 * the walks over them rely on copied lists, record serials and the shared alive flag.
 */
#include "WK/Panel.hpp"

#include "KR/Assert.hpp"
#include "WK/ButtonItemObserver.hpp"
#include "WK/CompoundItemObserver.hpp"
#include "WK/DialogTemplate.hpp"
#include "WK/HelpEventArg.hpp"
#include "WK/Item.hpp"
#include "WK/ItemActivationObserver.hpp"
#include "WK/ItemClickEvent.hpp"
#include "WK/PanelObserver.hpp"
#include "WK/Presenter.hpp"
#include "WK/TabPage.hpp"

namespace WK {

Panel::Panel (long long resourceModule, short templateId) :
	resourceModule (resourceModule), templateId (templateId), alive (std::make_shared<bool> (true))
{
	LoadTemplate ();
}

Panel::~Panel ()
{
	*alive = false;
	// The presenter hears of the end while the records can still be looked up.
	if (Presenter* presenter = GetPresenter ())
		presenter->PanelDestroyed (*this);
	itemBindings.clear ();
	// Tab pages may outlive this panel, so none may keep a pointer to it.
	for (auto& [index, record] : records) {
		for (TabItemState& tabItem : record->tabItems) {
			if (tabItem.page != nullptr)
				tabItem.page->owner = nullptr;
		}
	}
}

void Panel::LoadTemplate ()
{
	std::optional<DialogTemplate> loaded = ReadDialogTemplate (resourceModule, templateId);
	if (!loaded)
		return;
	title = loaded->title;
	size = loaded->size;
	short index = 0;
	// Numbers follow the template's order from 1, so its third item becomes item 3.
	for (ItemRecord& record : loaded->items) {
		record.serial = nextSerial++;
		records.emplace (++index, std::make_unique<ItemRecord> (std::move (record)));
	}
}

short Panel::GetItemCount () const
{
	// The map is ordered, so its last key is the highest number: records 1, 2 and 5 give 5, not 3.
	return records.empty () ? short (0) : records.rbegin ()->first;
}

Item* Panel::GetItem (short index) const
{
	if (FindRecord (index) == nullptr)
		return nullptr;
	// Made on the first request and reused afterwards, so the pointer stays the same until
	// RemoveRecord erases the binding.
	std::unique_ptr<Item>& binding = itemBindings[index];
	if (binding == nullptr)
		binding = std::make_unique<Item> (*this, index);
	return binding.get ();
}

void Panel::RedrawItems ()
{
	if (Presenter* presenter = GetPresenter ())
		presenter->PanelChanged (*this);
	redrawnObservers.Send ();
}

void Panel::Attach (PanelObserver& observer)
{
	// Both senders are attached and detached together, so asking one answers for both.
	if (redrawnObservers.IsAttached (observer.panelEvents))
		return;
	resizedObservers.Attach (observer.panelEvents,
							 [&observer] (const PanelResizeEvent& event) { observer.PanelResized (event); });
	redrawnObservers.Attach (observer.panelEvents, [&observer] { observer.PanelRedrawn (); });
}

void Panel::Detach (PanelObserver& observer)
{
	resizedObservers.Detach (observer.panelEvents);
	redrawnObservers.Detach (observer.panelEvents);
}

void Panel::BeginMoveResizeItems ()
{
	++moveResizeDepth;
}

void Panel::EndMoveResizeItems ()
{
	if (!KR_PRECOND (moveResizeDepth > 0))
		return;
	// Calls nest and only the outermost one delivers: after two Begins, the first End lowers the
	// depth from 2 to 1 and returns.
	if (--moveResizeDepth > 0)
		return;
	std::set<short> changed;
	// The walk runs over a local set, which calls coming back from the presenter cannot alter.
	changed.swap (batchedChanges);
	if (Presenter* presenter = GetPresenter ()) {
		for (short index : changed) {
			if (FindRecord (index) != nullptr)
				presenter->ItemChanged (*this, index);
		}
	}
}

void Panel::AutoResizeHelper (const Item& item)
{
	ItemRecord* record = FindRecord (item.GetIndex ());
	if (!KR_PRECOND (record != nullptr && &item.GetPanel () == this))
		return;
	record->fillsPanel = true;
	record->rect = Rect (0, 0, size.GetX (), size.GetY ());
	NotifyItemChanged (item.GetIndex ());
}

template <class Observer, class Call> void Panel::NotifyCompoundObservers (Call call)
{
	// One sender serves every kind of item observer; those that are not of the wanted type are
	// passed over.
	compoundObservers.Send ([&call] (CompoundItemObserver& observer) {
		if (auto* typed = dynamic_cast<Observer*> (&observer))
			call (*typed);
	});
}

void Panel::ItemClicked (short index)
{
	ItemRecord* record = FindRecord (index);
	if (record == nullptr || !record->enabled)
		return;
	// Copied out because the record may be gone once a handler has run.
	const unsigned long long serial = record->serial;
	const ItemKind kind = record->kind;
	const HandlerList<ClickHandler> handlers = record->clickHandlers;
	auto token = alive;
	// A handler may remove the item or destroy the panel; the rest is then skipped.
	auto stillThere = [this, token, index, serial] {
		// The token comes first: after the panel is destroyed, its members must not be touched.
		if (!*token)
			return false;
		// The serial tells a new record from the clicked one when a number is reused. If item 7 is
		// the highest and is removed, the next AddRecord gives 7 again, but with a higher serial.
		const ItemRecord* current = FindRecord (index);
		return current != nullptr && current->serial == serial;
	};
	{
		ItemClickEvent event (*this, index);
		for (const auto& entry : handlers) {
			if (!stillThere ())
				return;
			// The list is a copy, so an entry switched off during this walk is still in it and
			// must be skipped here.
			if (entry->active)
				entry->handler (event);
		}
	}
	if (!stillThere ())
		return;
	// Buttons report a click, every other kind an activation that carries its kind.
	if (kind == ItemKind::Button) {
		ButtonClickEvent event (*this, index);
		NotifyCompoundObservers<ButtonItemObserver> ([&] (ButtonItemObserver& observer) {
			if (stillThere ())
				observer.ButtonClicked (event);
		});
	} else {
		ItemActivationEvent event (*this, index, kind);
		NotifyCompoundObservers<ItemActivationObserver> ([&] (ItemActivationObserver& observer) {
			if (stillThere ())
				observer.ItemActivated (event);
		});
	}
}

KR::UniString Panel::ToolTipRequested (short index)
{
	ItemRecord* record = FindRecord (index);
	if (record == nullptr)
		return {};
	const unsigned long long serial = record->serial;
	const HandlerList<ToolTipHandler> handlers = record->toolTipHandlers;
	auto token = alive;
	// Starts with the record's own tip. The handlers get the same object in turn, and the text it
	// holds at the end is the answer.
	HelpEventArg arg (*this, index, record->toolTip);
	for (const auto& entry : handlers) {
		if (!*token || FindRecord (index) == nullptr || FindRecord (index)->serial != serial)
			break;
		if (entry->active)
			entry->handler (arg);
	}
	return arg.GetToolTipText ();
}

void Panel::ChangeSize (short dh, short dv)
{
	size = Point (static_cast<short> (size.GetX () + dh), static_cast<short> (size.GetY () + dv));
	// The rects are gathered before any is applied, so the walk over the records is over when
	// SetRect runs.
	std::vector<std::pair<short, Rect>> filled;
	for (auto& [index, record] : records) {
		if (record->fillsPanel)
			filled.emplace_back (index, Rect (0, 0, size.GetX (), size.GetY ()));
	}
	for (const auto& [index, rect] : filled) {
		Item binding (*this, index);
		binding.SetRect (rect);
	}
	if (Presenter* presenter = GetPresenter ())
		presenter->PanelChanged (*this);
	// An observer may destroy the panel, and resizeEvent with it, so the flag is checked between
	// the two sends.
	auto token = alive;
	PanelResizeEvent event (dh, dv);
	resizedObservers.Send (event);
	if (*token)
		resizeEvent.Send (event);
}

const ItemRecord* Panel::FindRecord (short index) const
{
	auto it = records.find (index);
	return it != records.end () ? it->second.get () : nullptr;
}

ItemRecord* Panel::FindRecord (short index)
{
	auto it = records.find (index);
	return it != records.end () ? it->second.get () : nullptr;
}

short Panel::AddRecord (ItemRecord record)
{
	short index = static_cast<short> (GetItemCount () + 1);
	record.serial = nextSerial++;
	records.emplace (index, std::make_unique<ItemRecord> (std::move (record)));
	if (Presenter* presenter = GetPresenter ())
		presenter->ItemCreated (*this, index);
	return index;
}

void Panel::RemoveRecord (short index)
{
	auto it = records.find (index);
	if (it == records.end ())
		return;
	for (TabItemState& tabItem : it->second->tabItems) {
		if (tabItem.page != nullptr)
			tabItem.page->owner = nullptr;
	}
	// ItemClicked and ToolTipRequested may be walking copies of these lists; switching the entries
	// off keeps them from being called there.
	for (const auto& entry : it->second->clickHandlers)
		entry->active = false;
	for (const auto& entry : it->second->toolTipHandlers)
		entry->active = false;
	// Told before the erase, so that the presenter can still find the record.
	if (Presenter* presenter = GetPresenter ())
		presenter->ItemDestroyed (*this, index);
	itemBindings.erase (index);
	records.erase (it);
	batchedChanges.erase (index);
}

void Panel::NotifyItemChanged (short index)
{
	// The set holds each number once, so an item moved three times within a batch is reported
	// once.
	if (moveResizeDepth > 0) {
		batchedChanges.insert (index);
		return;
	}
	if (Presenter* presenter = GetPresenter ())
		presenter->ItemChanged (*this, index);
}

std::vector<short> Panel::GetItemNumbers () const
{
	std::vector<short> numbers;
	for (const auto& [index, record] : records)
		numbers.push_back (index);
	return numbers;
}

}
