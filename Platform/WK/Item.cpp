/*
 * Implements the binding between an item object and the record its panel stores under a number.
 * The binding keeps no record pointer but looks the record up for each operation, so setters on a
 * missing record do nothing and getters return a default. Changes to geometry, visibility and
 * enabling are compared with the old value, stored, and then announced through the panel. Moves
 * and resizes all end in SetRect, which also carries a size change on to tab pages.
 */
#include "WK/Item.hpp"

#include "KR/Assert.hpp"
#include "WK/HeadlessMetrics.hpp"
#include "WK/Panel.hpp"
#include "WK/Presenter.hpp"
#include "WK/TabPage.hpp"

#include <algorithm>

namespace WK {

namespace {

template <class Handler> void RemoveOwnedBy (HandlerList<Handler>& handlers, const void* owner)
{
	std::erase_if (handlers, [owner] (const auto& entry) {
		if (entry->owner != owner)
			return false;
		// Entries are shared pointers, so one held elsewhere outlives its removal from the list;
		// the cleared flag marks it as detached.
		entry->active = false;
		return true;
	});
}

bool KindFits (ItemKind kind, std::initializer_list<ItemKind> kinds)
{
	return std::find (kinds.begin (), kinds.end (), kind) != kinds.end ();
}

}

Item::Item (const Panel& panel, short index) : panel (const_cast<Panel*> (&panel)), index (index)
{
}

Item::Item (const Panel& panel, short index, std::initializer_list<ItemKind> kinds) : Item (panel, index)
{
	// The delegated constructor has already bound the item, so a failed check does not change what
	// the binding refers to.
	const ItemRecord* record = panel.FindRecord (index);
	KR_ASSERT (record != nullptr && "the panel has the item");
	if (record != nullptr)
		KR_ASSERT (KindFits (record->kind, kinds) && "the item is of the binding's kind");
}

Item::Item (Panel& panel, ItemKind kind, const Rect& rect) : panel (&panel), ownsRecord (true)
{
	ItemRecord record;
	record.kind = kind;
	record.rect = rect;
	record.visible = false;
	record.createdAtRunTime = true;
	// The panel chooses the number. Together with ownsRecord it lets the destructor remove exactly
	// this record.
	index = panel.AddRecord (std::move (record));
}

Item::~Item ()
{
	if (panel == nullptr)
		return;
	// An owned record takes its handler lists with it, so no separate clean-up of handlers is
	// needed.
	if (ownsRecord) {
		panel->RemoveRecord (index);
		return;
	}
	if (!attachedHandlers)
		return;
	// The record may have gone before the binding, in which case its handlers went with it.
	if (ItemRecord* record = panel->FindRecord (index)) {
		RemoveOwnedBy (record->clickHandlers, this);
		RemoveOwnedBy (record->toolTipHandlers, this);
	}
}

bool Item::Exists () const
{
	return Record () != nullptr;
}

ItemKind Item::GetKind () const
{
	const ItemRecord* record = Record ();
	// A missing record reads as LeftText too, so only Exists tells the two cases apart.
	return record != nullptr ? record->kind : ItemKind::LeftText;
}

ItemRecord* Item::Record () const
{
	// A default-constructed binding has no panel and behaves like one whose record is missing.
	return panel != nullptr ? panel->FindRecord (index) : nullptr;
}

void Item::Changed () const
{
	if (panel != nullptr)
		panel->NotifyItemChanged (index);
}

void Item::SetRect (const Rect& rect)
{
	ItemRecord* record = Record ();
	if (record == nullptr || record->rect == rect)
		return;
	// The growth must be taken before the old rectangle is overwritten. Going from 100 by 50 to
	// 120 by 40 gives 20 and -10.
	short dWidth = static_cast<short> (rect.GetWidth () - record->rect.GetWidth ());
	short dHeight = static_cast<short> (rect.GetHeight () - record->rect.GetHeight ());
	record->rect = rect;
	// The pages are collected before Changed is called, and the record is not read after that
	// call. A pure move has no growth and leaves the list empty.
	std::vector<TabPage*> pages;
	if (IsTabControlKind (record->kind) && (dWidth != 0 || dHeight != 0)) {
		for (const TabItemState& tabItem : record->tabItems) {
			if (tabItem.page != nullptr)
				pages.push_back (tabItem.page);
		}
	}
	Changed ();
	// A tab control's pages fill it, so they grow with it.
	for (TabPage* page : pages)
		page->ChangeSize (dWidth, dHeight);
}

void Item::Move (short dh, short dv)
{
	MoveAndResize (dh, dv, 0, 0);
}

void Item::Resize (short dWidth, short dHeight)
{
	MoveAndResize (0, 0, dWidth, dHeight);
}

void Item::MoveAndResize (short dh, short dv, short dWidth, short dHeight)
{
	if (const ItemRecord* record = Record ()) {
		// Works on a copy, so that SetRect can still compare with the old rectangle and work out
		// the growth.
		Rect rect = record->rect;
		rect.Offset (dh, dv);
		rect.Inflate (dWidth, dHeight);
		SetRect (rect);
	}
}

Rect Item::GetRect () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? record->rect : Rect ();
}

Point Item::GetContentSize () const
{
	const ItemRecord* record = Record ();
	if (record == nullptr)
		return {};
	// A presenter's measurement takes precedence; without a presenter, or when it returns none,
	// the fixed headless metrics apply.
	if (Presenter* presenter = GetPresenter ()) {
		if (std::optional<Point> measured = presenter->MeasureContent (*panel, index))
			return *measured;
	}
	short textWidth = static_cast<short> (HeadlessMetrics::CharacterWidth * record->text.GetLength ());
	short iconSize = record->icon.IsEmpty () ? 0 : HeadlessMetrics::IconSize;
	switch (record->kind) {
		case ItemKind::Button: {
			// The gap counts only when there is both an icon and text. Four characters with an
			// icon give a width of 20 + 8 + 28 + 16 = 72 and a height of 20 + 8 = 28; without the
			// icon it is 44 by 24.
			short gap = textWidth > 0 && iconSize > 0 ? HeadlessMetrics::ButtonPadding : 0;
			return {
				static_cast<short> (iconSize + gap + textWidth + 2 * HeadlessMetrics::ButtonPadding),
				static_cast<short> (std::max (iconSize, HeadlessMetrics::LineHeight) + HeadlessMetrics::ButtonPadding)};
		}
		case ItemKind::IconItem: return {iconSize, iconSize};
		// Empty text measures zero both ways. Kinds without measurable content report their
		// current size.
		default:
			if (IsTextKind (record->kind))
				return {textWidth, record->text.IsEmpty () ? short (0) : HeadlessMetrics::LineHeight};
			return {record->rect.GetWidth (), record->rect.GetHeight ()};
	}
}

void Item::SetVisibility (bool visible)
{
	ItemRecord* record = Record ();
	if (record == nullptr || record->visible == visible)
		return;
	record->visible = visible;
	Changed ();
}

bool Item::IsVisible () const
{
	const ItemRecord* record = Record ();
	return record != nullptr && record->visible;
}

void Item::SetEnabled (bool enabled)
{
	ItemRecord* record = Record ();
	if (record == nullptr || record->enabled == enabled)
		return;
	record->enabled = enabled;
	Changed ();
}

bool Item::IsEnabled () const
{
	const ItemRecord* record = Record ();
	return record != nullptr && record->enabled;
}

void Item::SetToolTipText (const KR::UniString& text)
{
	// Only stored: unlike visibility and enabling, a new tool tip is not announced to the panel.
	if (ItemRecord* record = Record ())
		record->toolTip = text;
}

void Item::AttachClickHandler (ClickHandler handler)
{
	attachedHandlers = true;
	// The binding's address is the owner key by which the destructor finds the entry. Bindings
	// cannot be copied, so the key is unique while the binding lives, and other bindings of the
	// same record keep their handlers.
	if (ItemRecord* record = Record ())
		record->clickHandlers.push_back (std::make_shared<HandlerEntry<ClickHandler>> (this, std::move (handler)));
}

void Item::AttachToolTipHandler (ToolTipHandler handler)
{
	attachedHandlers = true;
	if (ItemRecord* record = Record ())
		record->toolTipHandlers.push_back (std::make_shared<HandlerEntry<ToolTipHandler>> (this, std::move (handler)));
}

bool operator== (const Item& left, const Item& right)
{
	// Record ownership and attached handlers play no part in the comparison.
	return left.panel == right.panel && left.index == right.index;
}

}
