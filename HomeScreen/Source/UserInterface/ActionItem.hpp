#pragma once

#include "UserInterface/NavigatorButtonItem.hpp"

namespace HS {
class IActionItem;
}

namespace HS::UI {

// An action entry of the bar: selecting it runs the action.
class ActionItem final : public NavigatorButtonItem {
public:
	ActionItem (std::unique_ptr<WK::Button> button, HS::IActionItem& item);
	ActionItem (ActionItem&&) = default;
	ActionItem& operator= (ActionItem&&) = delete;
	~ActionItem () override;

	HS::IActionItem& GetActionItem () const { return actionItem; }

protected:
	void Activate () override;

private:
	HS::IActionItem& actionItem;
};

}
