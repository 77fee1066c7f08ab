#pragma once

#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Support/Fakes/Journal.hpp"

#include <map>
#include <utility>
#include <vector>

namespace HS::Testing {

// Answers from `options` (unset options are off), keeps what is set, and records both; with a
// journal it notes its destruction there.
class RecordingOpeningStrategy final : public IRecentProjectOpeningStrategy {
public:
	RecordingOpeningStrategy () = default;
	explicit RecordingOpeningStrategy (Journal& journal) : journal (&journal) {}
	~RecordingOpeningStrategy () override { Note (journal, "~OpeningStrategy"); }

	bool GetOption (ProjectOpeningOption option) const override
	{
		asked.push_back (option);
		auto found = options.find (option);
		return found != options.end () && found->second;
	}
	void SetOption (ProjectOpeningOption option, bool enabled) override
	{
		set.emplace_back (option, enabled);
		options[option] = enabled;
	}

	std::map<ProjectOpeningOption, bool> options;
	mutable std::vector<ProjectOpeningOption> asked;
	std::vector<std::pair<ProjectOpeningOption, bool>> set;

private:
	Journal* journal = nullptr;
};

}
