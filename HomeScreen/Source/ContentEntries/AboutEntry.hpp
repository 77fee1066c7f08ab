#pragma once

#include "ContentEntries/ModuleContentEntry.hpp"

#include <memory>

namespace HS {

// The About page: the installed version and the state of the host's update service. It needs no
// host service of its own; the update service is the process-wide PQUpdate::UpdateManager.
class HS_EXPORT AboutEntry final : public ModuleContentEntry {
public:
	AboutEntry ();
	AboutEntry (const AboutEntry&);
	AboutEntry (AboutEntry&&) noexcept;
	AboutEntry& operator= (const AboutEntry&);
	AboutEntry& operator= (AboutEntry&&) noexcept;
	~AboutEntry () override;

	// The page never switches pages and logs nothing, so the navigator and the log writer stay unused.
	std::unique_ptr<WK::TabPage> CreateContent (const ContentCreationContext& context, IContentNavigator& navigator,
												ILogWriter& logWriter) override;
	// Every selection asks the update service to check again.
	void OnSelected () override;
};

}
