#pragma once

#include "Model/EntryId.hpp"
#include "Model/INavigatorItem.hpp"
#include "Support/Fakes/FakeActionItem.hpp"
#include "Support/Fakes/Journal.hpp"

#include <functional>
#include <memory>
#include <string>

namespace HS::Testing {

// What the fake items of one test saw: their destructions in the journal, their Id () calls.
struct ItemLog {
	Journal journal;
	int idCalls = 0;
};

// A stable number per name, so that two items of one name have one id.
inline int NumberOf (const std::string& name)
{
	return static_cast<int> (std::hash<std::string> () (name) % 1000000);
}

inline EntryId IdOfName (const std::string& name)
{
	return IdOf (NumberOf (name));
}

// An action item named `name` that notes its destruction and counts its Id () calls in the log.
inline std::unique_ptr<INavigatorItem> MakeItem (const std::string& name, ItemLog& log)
{
	auto item = std::make_unique<FakeActionItem> (NumberOf (name), name, log.journal);
	item->idCalls = &log.idCalls;
	return item;
}

}
