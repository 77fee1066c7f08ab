#pragma once

#include "ContentEntries/EntryPresentation.hpp"
#include "HomeScreenExport.hpp"
#include "Model/IContentItem.hpp"

namespace HS {

// What the module's content entries share: their presentation, read from the module's resources
// on every call, and nothing to do on selection unless an entry says otherwise.
class HS_EXPORT ModuleContentEntry : public IContentItem {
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
	explicit ModuleContentEntry (const EntryPresentation& presentation) : presentation (&presentation) {}
	ModuleContentEntry (const ModuleContentEntry&) = default;
	ModuleContentEntry& operator= (const ModuleContentEntry&) = default;
	ModuleContentEntry (ModuleContentEntry&&) noexcept = default;
	ModuleContentEntry& operator= (ModuleContentEntry&&) noexcept = default;
	~ModuleContentEntry () override;

private:
	const EntryPresentation* presentation;
};

}
