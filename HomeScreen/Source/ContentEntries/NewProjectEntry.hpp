/*
 * Declares a move-only action entry whose behaviour comes entirely from ProjectActionEntry.
 */
#pragma once

#include "ContentEntries/ProjectActionEntry.hpp"

namespace HS {

// The navigator's "New project" action.
class HS_EXPORT NewProjectEntry final : public ProjectActionEntry {
public:
	explicit NewProjectEntry (std::unique_ptr<IProjectOperations> projectOperations);
	NewProjectEntry (NewProjectEntry&&) noexcept;
	NewProjectEntry& operator= (NewProjectEntry&&) noexcept;
	~NewProjectEntry () override;
};

}
