#pragma once

#include "ContentEntries/EntryPresentation.hpp"
#include "HomeScreenExport.hpp"
#include "Model/IActionItem.hpp"

#include <memory>

namespace HS {

class IProjectOperations;

// What the three action entries share: the host's project operations, owned, and one of them
// run per click.
class HS_EXPORT ProjectActionEntry : public IActionItem {
public:
	using Operation = void (IProjectOperations::*) ();

	EntryId Id () override;
	WK::Icon Icon () override;
	WK::Icon SelectedIcon () override;
	KR::UniString Text () override;
	KR::UniString UsageId () override;
	// Calls the entry's one host operation, nothing else.
	void Execute () override;

protected:
	ProjectActionEntry (const EntryPresentation& presentation, Operation operation,
						std::unique_ptr<IProjectOperations> projectOperations);
	ProjectActionEntry (ProjectActionEntry&&) noexcept;
	ProjectActionEntry& operator= (ProjectActionEntry&&) noexcept;
	~ProjectActionEntry () override;

private:
	const EntryPresentation* presentation;
	Operation operation;
	std::unique_ptr<IProjectOperations> projectOperations;
};

}
