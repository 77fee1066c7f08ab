#pragma once

#include "KR/UniString.hpp"
#include "WK/Item.hpp"

namespace WK {

// A tool-tip request for an item. It starts with the item's own tool-tip text; a handler may
// replace it, and what it holds afterwards is shown.
class HelpEventArg final {
public:
	HelpEventArg (const Panel& panel, short index, KR::UniString toolTip) :
		source (panel, index), toolTipText (std::move (toolTip))
	{
	}

	const Item& GetSource () const { return source; }
	const KR::UniString& GetToolTipText () const { return toolTipText; }
	void SetToolTipText (const KR::UniString& text) { toolTipText = text; }

private:
	Item source;
	KR::UniString toolTipText;
};

}
