/*
 * Declares a movable action entry that takes ownership of the host operations and adds no state to
 * its base.
 */
#pragma once

#include "ContentEntries/ProjectActionEntry.hpp"

namespace HS {

// The navigator's "Browse for a project" action.
class HS_EXPORT BrowseProjectEntry final : public ProjectActionEntry {
public:
	explicit BrowseProjectEntry (std::unique_ptr<IProjectOperations> projectOperations);
	BrowseProjectEntry (BrowseProjectEntry&&) noexcept;
	BrowseProjectEntry& operator= (BrowseProjectEntry&&) noexcept;
	~BrowseProjectEntry () override;
};

}
