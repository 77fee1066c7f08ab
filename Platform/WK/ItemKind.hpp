#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace WK {

// What a panel item is. The names are those of the dialog template files; the resource
// compiler reads this table too, so a template that names an unknown kind fails the build.
enum class ItemKind {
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

inline constexpr std::array<std::pair<ItemKind, std::string_view>, 11> ItemKindNames{{
	{ItemKind::Button, "Button"},
	{ItemKind::Separator, "Separator"},
	{ItemKind::LeftText, "LeftText"},
	{ItemKind::RightText, "RightText"},
	{ItemKind::CenterText, "CenterText"},
	{ItemKind::IconItem, "IconItem"},
	{ItemKind::ProgressBar, "ProgressBar"},
	{ItemKind::TabControl, "TabControl"},
	{ItemKind::SimpleTab, "SimpleTab"},
	{ItemKind::LinkText, "LinkText"},
	{ItemKind::Browser, "Browser"},
}};

constexpr std::optional<ItemKind> ItemKindFromName (std::string_view name)
{
	for (const auto& [kind, kindName] : ItemKindNames) {
		if (kindName == name)
			return kind;
	}
	return std::nullopt;
}

constexpr std::string_view ItemKindName (ItemKind kind)
{
	for (const auto& [candidate, name] : ItemKindNames) {
		if (candidate == kind)
			return name;
	}
	return {};
}

constexpr bool IsTabControlKind (ItemKind kind)
{
	return kind == ItemKind::TabControl || kind == ItemKind::SimpleTab;
}

constexpr bool IsTextKind (ItemKind kind)
{
	return kind == ItemKind::LeftText || kind == ItemKind::RightText || kind == ItemKind::CenterText ||
		   kind == ItemKind::LinkText;
}

}
