#pragma once

#include "KR/UniString.hpp"
#include "WK/Item.hpp"

namespace WK {

// The text of an item: a caption or a static text.
class ItemTextProperty : public virtual Item {
public:
	void SetText (const KR::UniString& text);
	KR::UniString GetText () const;

protected:
	ItemTextProperty () = default;
};

}
