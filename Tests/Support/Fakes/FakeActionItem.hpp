#pragma once

#include "KR/Guid.hpp"
#include "Model/EntryId.hpp"
#include "Model/IActionItem.hpp"
#include "Support/Fakes/Journal.hpp"

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace HS::Testing {

// The entry id of a fake item's number.
inline EntryId IdOf (int number)
{
	char text[64];
	std::snprintf (text, sizeof text, "{00000000-0000-0000-0000-%012d}", number);
	return EntryId (KR::Guid (text));
}

// An action entry whose id and icons come from its number and whose texts are its name. It notes
// "Execute <name>" (then runs `onExecute`) and its destruction, "~Item <name>", in the journal;
// where `idCalls` is set, it counts the calls of Id () there.
class FakeActionItem final : public IActionItem {
public:
	FakeActionItem (int number, std::string name, Journal& journal) :
		number (number), name (std::move (name)), journal (journal)
	{
	}
	~FakeActionItem () override { journal.push_back ("~Item " + name); }
	FakeActionItem (const FakeActionItem&) = delete;
	FakeActionItem& operator= (const FakeActionItem&) = delete;
	FakeActionItem (FakeActionItem&&) = delete;
	FakeActionItem& operator= (FakeActionItem&&) = delete;

	EntryId Id () override
	{
		if (idCalls != nullptr)
			++*idCalls;
		return IdOf (number);
	}
	WK::Icon Icon () override { return WK::Icon (7, number); }
	WK::Icon SelectedIcon () override { return WK::Icon (7, 1000 + number); }
	KR::UniString Text () override { return name; }
	KR::UniString UsageId () override { return name; }
	void Execute () override
	{
		journal.push_back ("Execute " + name);
		if (onExecute)
			onExecute ();
	}

	int number;
	std::string name;
	Journal& journal;
	std::function<void ()> onExecute;
	int* idCalls = nullptr;
};

}
