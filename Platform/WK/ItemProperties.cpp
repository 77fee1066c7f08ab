// The property bases shared by the item kinds: each reads and changes one field of the record.
#include "WK/ItemAlignmentProperty.hpp"
#include "WK/ItemFontProperty.hpp"
#include "WK/ItemIconProperty.hpp"
#include "WK/ItemTextProperty.hpp"

namespace WK {

void ItemTextProperty::SetText (const KR::UniString& text)
{
	ItemRecord* record = Record ();
	// Setting an equal text stops here, so the presenter is not told of a change that did not
	// happen. The other setters below follow the same order: compare, store, announce.
	if (record == nullptr || record->text == text)
		return;
	record->text = text;
	Changed ();
}

KR::UniString ItemTextProperty::GetText () const
{
	const ItemRecord* record = Record ();
	// Returns a copy, which stays usable after the record is changed or removed.
	return record != nullptr ? record->text : KR::UniString ();
}

void ItemIconProperty::SetIcon (const Icon& icon)
{
	ItemRecord* record = Record ();
	// Icons are equal only if module and id both match, so the same id from another module counts
	// as a change.
	if (record == nullptr || record->icon == icon)
		return;
	record->icon = icon;
	Changed ();
}

Icon ItemIconProperty::GetIcon () const
{
	const ItemRecord* record = Record ();
	return record != nullptr ? record->icon : Icon ();
}

void ItemFontProperty::SetFontStyle (short style)
{
	ItemRecord* record = Record ();
	// The style is stored as given, not limited to the two named constants.
	if (record == nullptr || record->fontStyle == style)
		return;
	record->fontStyle = style;
	Changed ();
}

short ItemFontProperty::GetFontStyle () const
{
	const ItemRecord* record = Record ();
	// The fallback equals the record's initial style, so a missing record reads like an untouched
	// one.
	return record != nullptr ? record->fontStyle : PlainStyle;
}

void ItemAlignmentProperty::SetAlignment (short alignment)
{
	ItemRecord* record = Record ();
	// The value is not checked against the three alignment constants.
	if (record == nullptr || record->alignment == alignment)
		return;
	record->alignment = alignment;
	Changed ();
}

short ItemAlignmentProperty::GetAlignment () const
{
	const ItemRecord* record = Record ();
	// Centred is also the initial alignment of a record.
	return record != nullptr ? record->alignment : CenterAlignment;
}

}
