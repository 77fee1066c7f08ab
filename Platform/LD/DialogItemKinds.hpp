#pragma once

#include <array>
#include <string_view>

namespace LD {

// The item kinds a dialog template may name, in the order of WK::ItemKind. The resource
// compiler checks templates against this list, so a template naming an unknown kind fails the build.
inline constexpr std::array<std::string_view, 11> DialogItemKindNames {
	"Button",	   "Separator",	 "LeftText",  "RightText", "CenterText", "IconItem",
	"ProgressBar", "TabControl", "SimpleTab", "LinkText",  "Browser",
};

constexpr bool IsDialogItemKindName (std::string_view name)
{
	for (std::string_view known : DialogItemKindNames) {
		if (known == name)
			return true;
	}
	return false;
}

}
