#pragma once

#include "HomeScreenExport.hpp"
#include "Model/IActionItem.hpp"

#include <memory>

namespace HS {

class IProjectOperations;

// The navigator's "Join a shared project" action.
class HS_EXPORT OpenSyncoraEntry final : public IActionItem {
public:
	explicit OpenSyncoraEntry (std::unique_ptr<IProjectOperations> projectOperations);
	OpenSyncoraEntry (OpenSyncoraEntry&&) noexcept;
	OpenSyncoraEntry& operator= (OpenSyncoraEntry&&) noexcept;
	~OpenSyncoraEntry () override;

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
