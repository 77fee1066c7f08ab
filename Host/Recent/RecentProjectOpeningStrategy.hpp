#pragma once

#include "Model/IRecentProjectOpeningStrategy.hpp"

namespace Host {

// The recent list's two opening options, kept in the preferences (section "RecentProjects").
class RecentProjectOpeningStrategy final : public HS::IRecentProjectOpeningStrategy {
public:
	bool GetOption (ProjectOpeningOption option) const override;
	void SetOption (ProjectOpeningOption option, bool enabled) override;
};

}
