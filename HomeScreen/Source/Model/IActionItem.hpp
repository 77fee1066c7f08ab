#pragma once

#include "HomeScreenExport.hpp"
#include "Model/INavigatorItem.hpp"

namespace HS {

// A navigator item that runs an action when its button is clicked.
class HS_EXPORT IActionItem : public INavigatorItem {
public:
	IActionItem () = default;
	IActionItem (const IActionItem&) = default;
	IActionItem& operator= (const IActionItem&) = default;
	~IActionItem () override;

	virtual void Execute () = 0;
};

}
