#pragma once

#include "ContentEntries/EntryPresentation.hpp"
#include "HomeScreenExport.hpp"
#include "Model/IContentItem.hpp"

namespace HS {

// What the four web page entries share: presentation from resources, and nothing to do on selection.
class HS_EXPORT WebPageEntry : public IContentItem {
public:
	EntryId Id () override;
	WK::Icon Icon () override;
	WK::Icon SelectedIcon () override;
	KR::UniString Text () override;
	KR::UniString UsageId () override;
	WK::Icon HeaderIcon () override;
	KR::UniString HeaderText () override;
	void OnSelected () override;

protected:
	explicit WebPageEntry (const EntryPresentation& presentation) : presentation (&presentation) {}
	WebPageEntry (WebPageEntry&&) noexcept = default;
	WebPageEntry& operator= (WebPageEntry&&) noexcept = default;
	~WebPageEntry () override;

private:
	const EntryPresentation* presentation;
};

}
