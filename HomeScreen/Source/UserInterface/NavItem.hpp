#pragma once

#include "UserInterface/ActionItem.hpp"
#include "UserInterface/ContentItem.hpp"
#include "WK/Separator.hpp"

#include <memory>
#include <variant>

namespace HS::UI {

// One entry of the navigator bar: a content entry (0), an action entry (1) or a line (2).
using NavItem = std::variant<ContentItem, ActionItem, std::unique_ptr<WK::Separator>>;

// The button entry of a bar entry, or nullptr for a line.
inline NavigatorButtonItem* ButtonEntryOf (NavItem& navItem)
{
	if (auto* content = std::get_if<ContentItem> (&navItem))
		return content;
	if (auto* action = std::get_if<ActionItem> (&navItem))
		return action;
	return nullptr;
}

inline const NavigatorButtonItem* ButtonEntryOf (const NavItem& navItem)
{
	return ButtonEntryOf (const_cast<NavItem&> (navItem));
}

}
