#pragma once

#include "Model/EntryId.hpp"
#include "Model/IContentNavigator.hpp"

#include <vector>

namespace HS::Testing {

// Records the entries a page asked to switch to.
class RecordingNavigator final : public IContentNavigator {
public:
	void SwitchToEntryPage (const EntryId& id) override { switches.push_back (id); }

	std::vector<EntryId> switches;
};

}
