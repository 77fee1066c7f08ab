#pragma once

#include "HomeScreenExport.hpp"
#include "Model/IActionItem.hpp"

#include <memory>

namespace HS {

class IProjectOperations;

// The navigator's "New project" action.
class HS_EXPORT NewProjectEntry final : public IActionItem {
public:
	explicit NewProjectEntry (std::unique_ptr<IProjectOperations> projectOperations);
	NewProjectEntry (NewProjectEntry&&) noexcept;
	NewProjectEntry& operator= (NewProjectEntry&&) noexcept;
	~NewProjectEntry () override;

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
