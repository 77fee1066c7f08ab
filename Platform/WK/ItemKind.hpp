/*
 * Translates item kinds to and from the names used in dialog templates, and groups kinds that are
 * treated alike. An enumerator's value doubles as its index into the template format's name table,
 * so both must keep the same order. The static assertion stops the build when they differ.
 */
#pragma once

#include "LD/DialogItemKinds.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

namespace WK {

// What a panel item is. The names are those of the dialog template files (LD::DialogItemKindNames).
enum class ItemKind {
	// A new kind needs the same position here as in the name table, and an entry in the assertion
	// below.
	Button,
	Separator,
	LeftText,
	RightText,
	CenterText,
	IconItem,
	ProgressBar,
	TabControl,
	SimpleTab,
	LinkText,
	Browser
};

constexpr std::optional<ItemKind> ItemKindFromName (std::string_view name)
{
	// Names must match exactly. "RightText" is found at index 3 and gives the fourth enumerator;
	// an unknown name gives an empty result.
	for (std::size_t i = 0; i < LD::DialogItemKindNames.size (); ++i) {
		if (LD::DialogItemKindNames[i] == name)
			return static_cast<ItemKind> (i);
	}
	return std::nullopt;
}

constexpr std::string_view ItemKindName (ItemKind kind)
{
	const auto i = static_cast<std::size_t> (kind);
	// A value outside the table, possible through a cast, gives an empty name and does not read
	// past the end.
	return i < LD::DialogItemKindNames.size () ? LD::DialogItemKindNames[i] : std::string_view ();
}

// The enumerators follow the template format's list.
static_assert (ItemKindName (ItemKind::Button) == "Button" && ItemKindName (ItemKind::Separator) == "Separator" &&
			   ItemKindName (ItemKind::LeftText) == "LeftText" && ItemKindName (ItemKind::RightText) == "RightText" &&
			   ItemKindName (ItemKind::CenterText) == "CenterText" && ItemKindName (ItemKind::IconItem) == "IconItem" &&
			   ItemKindName (ItemKind::ProgressBar) == "ProgressBar" &&
			   ItemKindName (ItemKind::TabControl) == "TabControl" &&
			   ItemKindName (ItemKind::SimpleTab) == "SimpleTab" && ItemKindName (ItemKind::LinkText) == "LinkText" &&
			   ItemKindName (ItemKind::Browser) == "Browser" && LD::DialogItemKindNames.size () == 11);

constexpr bool IsTabControlKind (ItemKind kind)
{
	// Item::SetRect resizes the pages of both these kinds along with the control.
	return kind == ItemKind::TabControl || kind == ItemKind::SimpleTab;
}

constexpr bool IsTextKind (ItemKind kind)
{
	// Links count as text, so their content size is measured from their characters.
	return kind == ItemKind::LeftText || kind == ItemKind::RightText || kind == ItemKind::CenterText ||
		   kind == ItemKind::LinkText;
}

}
