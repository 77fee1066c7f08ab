#pragma once

#include "HomeScreenExport.hpp"
#include "Model/IActionItem.hpp"

#include <memory>

namespace HS {

class IProjectOperations;

// The navigator's "Browse for a project" action.
class HS_EXPORT BrowseProjectEntry final : public IActionItem {
public:
	explicit BrowseProjectEntry (std::unique_ptr<IProjectOperations> projectOperations);
	BrowseProjectEntry (BrowseProjectEntry&&) noexcept;
	BrowseProjectEntry& operator= (BrowseProjectEntry&&) noexcept;
	~BrowseProjectEntry () override;

	EntryId Id () override;
	WK::Icon Icon () override;
	WK::Icon SelectedIcon () override;
	KR::UniString Text () override;
	KR::UniString UsageId () override;
	void Execute () override;

private:
	std::unique_ptr<IProjectOperations> projectOperations;
};

}
