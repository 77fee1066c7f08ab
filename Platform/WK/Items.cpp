// The simple item kinds: bindings that check their record's kind, and the run-time ones.
#include "WK/Button.hpp"
#include "WK/IconItem.hpp"
#include "WK/LeftText.hpp"
#include "WK/Panel.hpp"
#include "WK/ProgressBar.hpp"
#include "WK/RightText.hpp"
#include "WK/Separator.hpp"

#include <algorithm>

namespace WK {

// Binds an existing record and creates none; the one-kind list lets the base report a record of
// another kind.
Button::Button (const Panel& panel, short index) : Item (panel, index, {ItemKind::Button})
{
}

Button::Button (Panel& panel, const Rect& rect, short buttonType, short frameType) :
	Item (panel, ItemKind::Button, rect)
{
	// The base constructor has already added the record, so the button's own fields can only be
	// filled in here.
	if (ItemRecord* record = Record ()) {
		record->buttonType = buttonType;
		record->frameType = frameType;
	}
}

short Button::GetButtonType () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? record->buttonType : short (0);
}

short Button::GetFrameType () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? record->frameType : short (0);
}

void Button::SetChecked (bool checked)
{
	ItemRecord* record = Record ();
	// `checked` is optional, and an empty one differs from false: the first SetChecked (false) on
	// a plain push button still gives it a state and notifies.
	if (record == nullptr || record->checked == checked)
		return;
	record->checked = checked;
	Changed ();
}

// Empty both for a plain push button and when the record is missing.
std::optional<bool> Button::IsChecked () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? record->checked : std::nullopt;
}

Separator::Separator (const Panel& panel, short index) : Item (panel, index, {ItemKind::Separator})
{
}

Separator::Separator (Panel& panel, const Rect& rect) : Item (panel, ItemKind::Separator, rect)
{
}

LeftText::LeftText (const Panel& panel, short index) : Item (panel, index, {ItemKind::LeftText})
{
}

RightText::RightText (const Panel& panel, short index) : Item (panel, index, {ItemKind::RightText})
{
}

IconItem::IconItem (const Panel& panel, short index) : Item (panel, index, {ItemKind::IconItem})
{
}

ProgressBar::ProgressBar (const Panel& panel, short index) : Item (panel, index, {ItemKind::ProgressBar})
{
}

void ProgressBar::SetValue (KR::Int32 value)
{
	ItemRecord* record = Record ();
	if (record == nullptr)
		return;
	// std::clamp needs its lower bound not above its upper one, hence the inner max. With the
	// default range 0 to 100, 150 becomes 100.
	value = std::clamp (value, record->minValue, std::max (record->minValue, record->maxValue));
	// Compared after clamping, so a further 150 at value 100 notifies nobody.
	if (record->value == value)
		return;
	record->value = value;
	Changed ();
}

KR::Int32 ProgressBar::GetValue () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? record->value : 0;
}

void ProgressBar::SetRange (KR::Int32 minValue, KR::Int32 maxValue)
{
	ItemRecord* record = Record ();
	if (record == nullptr)
		return;
	record->minValue = minValue;
	// A reversed range shrinks to its minimum: (50, 20) is stored as 50 to 50.
	record->maxValue = std::max (minValue, maxValue);
	// Needs both new limits in place: a value of 80 drops to 50 under the range 0 to 50.
	record->value = std::clamp (record->value, record->minValue, record->maxValue);
	// Unlike SetValue, this notifies even when nothing differs.
	Changed ();
}

KR::Int32 ProgressBar::GetMin () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? record->minValue : 0;
}

KR::Int32 ProgressBar::GetMax () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? record->maxValue : 0;
}

}
