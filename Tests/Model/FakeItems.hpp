#pragma once

#include "Model/IActionItem.hpp"
#include "Model/IContentItem.hpp"

#include <memory>
#include <string>
#include <vector>

namespace HS::Testing {

// A log of what fake items saw, shared by the items of one test.
struct ItemLog {
	std::vector<std::string> destroyed;
	int idCalls = 0;
};

// An action item that counts Id () calls and notes its destruction.
class FakeItem final : public IActionItem {
public:
	FakeItem (std::string name, ItemLog& log) : name (std::move (name)), log (log) {}
	~FakeItem () override { log.destroyed.push_back (name); }

	EntryId Id () override
	{
		++log.idCalls;
		return IdOf (name);
	}
	WK::Icon Icon () override { return {}; }
	WK::Icon SelectedIcon () override { return {}; }
	KR::UniString Text () override { return name; }
	KR::UniString UsageId () override { return name; }
	void Execute () override {}

	// A stable identifier per name.
	static EntryId IdOf (const std::string& name)
	{
		std::string hex = "000000000000" + std::to_string (std::hash<std::string> () (name) % 1000000000000ull);
		return EntryId (KR::Guid (("{00000000-0000-0000-0000-" + hex.substr (hex.size () - 12) + "}").c_str ()));
	}

private:
	std::string name;
	ItemLog& log;
};

inline std::unique_ptr<INavigatorItem> MakeItem (const std::string& name, ItemLog& log)
{
	return std::make_unique<FakeItem> (name, log);
}

}
