/*
 * Declares a move-only action entry that adds nothing to ProjectActionEntry beyond its constructor
 * argument.
 */
#pragma once

#include "ContentEntries/ProjectActionEntry.hpp"

namespace HS {

// The navigator's "Join a shared project" action.
class HS_EXPORT OpenSyncoraEntry final : public ProjectActionEntry {
public:
	explicit OpenSyncoraEntry (std::unique_ptr<IProjectOperations> projectOperations);
	OpenSyncoraEntry (OpenSyncoraEntry&&) noexcept;
	OpenSyncoraEntry& operator= (OpenSyncoraEntry&&) noexcept;
	~OpenSyncoraEntry () override;
};

}
