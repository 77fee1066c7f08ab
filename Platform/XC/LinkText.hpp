#pragma once

#include "KR/UniString.hpp"
#include "WK/ItemFontProperty.hpp"
#include "WK/ItemTextProperty.hpp"

namespace WK {
class Panel;
}

namespace XC {

// A static text shown as a link. Activating it tells its click handlers and the panel's item
// observers; the control opens nothing by itself, whatever its target.
class LinkText final : public WK::ItemTextProperty, public WK::ItemFontProperty {
public:
	LinkText (const WK::Panel& panel, short index);

	void SetLink (const KR::UniString& target);
	// Whether a target was set (the empty text counts as one).
	bool IsLink () const;
	KR::UniString GetLinkTarget () const;
};

}
