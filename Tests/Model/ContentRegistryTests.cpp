#include "Model/ContentRegistry.hpp"
#include "Model/HomeScreen.hpp"

#include "Model/FakeItems.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using HS::Testing::IdOfName;
using HS::Testing::ItemLog;
using HS::Testing::MakeItem;

struct Receiver : KR::EventReceiver {};

HS::GroupId GroupIdOf (int n)
{
	// Takes one digit only: the text holds eleven zeros of the last block's twelve digits, so a
	// number above 9 would make it too long.
	std::string text = "{00000000-0000-0000-0000-00000000000" + std::to_string (n) + "}";
	return HS::GroupId (KR::Guid (text.c_str ()));
}

// Counts the events of all three levels for one home screen.
class Registry : public testing::Test {
protected:
	Registry ()
	{
		registry ().changeEvent.Attach (receiver, [this] { ++registryEvents; });
		home.changeEvent.Attach (receiver, [this] { ++homeEvents; });
	}

	HS::ContentRegistry& registry () { return home.ContentRegistry (); }

	// The items go in before the registry knows the group, so their own events reach neither
	// counter.
	std::unique_ptr<HS::ContentGroup> Group (int n, const std::vector<std::string>& items = {})
	{
		auto group = std::make_unique<HS::ContentGroup> (GroupIdOf (n));
		for (const std::string& item : items)
			group->AddItem (MakeItem (item, log));
		return group;
	}

	std::vector<int> GroupNumbers ()
	{
		std::vector<int> numbers;
		registry ().EnumerateGroups ([&] (const HS::ContentGroup& group) {
			// Turns ids back into numbers by trying each one GroupIdOf can make; a group with
			// another id would be left out.
			for (int n = 0; n < 10; ++n)
				if (group.Id () == GroupIdOf (n))
					numbers.push_back (n);
		});
		return numbers;
	}

	// Must outlive the home screen, whose items write to it when they are destroyed, and is
	// therefore declared first.
	ItemLog log;
	HS::HomeScreen home;
	Receiver receiver;
	int registryEvents = 0;
	int homeEvents = 0;
};

TEST (HomeScreen, StartsEmpty)
{
	HS::HomeScreen home;
	EXPECT_EQ (home.ContentRegistry ().GroupCount (), 0u);
}

TEST_F (Registry, AnEmptyGroupSendsNothingUntilItGetsAnItem)
{
	EXPECT_TRUE (registry ().AddGroup (Group (1)));
	EXPECT_EQ (registryEvents, 0);
	EXPECT_EQ (homeEvents, 0);

	int groupEvents = 0;
	// A reference to the group the registry owns, so a change made through it travels up like any
	// other.
	HS::ContentGroup& group = registry ().GetGroup (GroupIdOf (1));
	group.changeEvent.Attach (receiver, [&] { ++groupEvents; });
	group.AddItem (MakeItem ("P", log));
	EXPECT_EQ (groupEvents, 1);
	EXPECT_EQ (registryEvents, 1);
	EXPECT_EQ (homeEvents, 1);
}

TEST_F (Registry, AGroupWithItemsSendsOnceWhenAdded)
{
	EXPECT_TRUE (registry ().AddGroup (Group (1, {"P", "Q"})));
	// One event for the whole group, not one for each of its two items.
	EXPECT_EQ (registryEvents, 1);
	EXPECT_EQ (homeEvents, 1);
}

TEST_F (Registry, ADuplicateGroupIsRefusedAndDestroyedWithItsItems)
{
	registry ().AddGroup (Group (1, {"P"}));
	registryEvents = homeEvents = 0;
	EXPECT_FALSE (registry ().AddGroup (Group (1, {"Q", "R"})));
	EXPECT_EQ (log.journal, (std::vector<std::string> {"~Item Q", "~Item R"}));
	EXPECT_EQ (registry ().GroupCount (), 1u);
	EXPECT_EQ (registryEvents, 0);
	EXPECT_EQ (homeEvents, 0);
}

TEST_F (Registry, RemovingSendsOnlyForAGroupWithItems)
{
	registry ().AddGroup (Group (1, {"P"}));
	registry ().AddGroup (Group (2));
	registryEvents = homeEvents = 0;
	registry ().RemoveGroup (GroupIdOf (2));
	registry ().RemoveGroup (GroupIdOf (7));
	EXPECT_EQ (registryEvents, 0);
	registry ().RemoveGroup (GroupIdOf (1));
	EXPECT_EQ (registryEvents, 1);
	EXPECT_EQ (homeEvents, 1);
	EXPECT_EQ (registry ().GroupCount (), 0u);
	EXPECT_EQ (log.journal, std::vector<std::string> {"~Item P"});
}

TEST_F (Registry, ARemovedGroupLivesUntilTheEventHasBeenSent)
{
	registry ().AddGroup (Group (1, {"P"}));
	std::vector<std::string> destroyedDuringEvent {"not called"};
	home.changeEvent.Attach (receiver, [&] { destroyedDuringEvent = log.journal; });
	registry ().RemoveGroup (GroupIdOf (1));
	EXPECT_TRUE (destroyedDuringEvent.empty ());
	EXPECT_EQ (log.journal, std::vector<std::string> {"~Item P"});
}

TEST_F (Registry, GetGroupOfAnUnknownIdThrows)
{
	try {
		registry ().GetGroup (GroupIdOf (1));
		FAIL () << "no exception";
	} catch (const std::invalid_argument& exception) {
		EXPECT_STREQ (exception.what (), "Group not found!");
	}
	// The const overload is separate code and has to throw as well.
	const HS::ContentRegistry& constRegistry = registry ();
	EXPECT_THROW (constRegistry.GetGroup (GroupIdOf (1)), std::invalid_argument);
	EXPECT_FALSE (registry ().HasGroup (GroupIdOf (1)));
}

TEST_F (Registry, EnumeratesInInsertionOrderAfterARemoval)
{
	for (int n = 1; n <= 4; ++n)
		registry ().AddGroup (Group (n));
	registry ().RemoveGroup (GroupIdOf (2));
	EXPECT_EQ (GroupNumbers (), (std::vector<int> {1, 3, 4}));
	// The three groups left make the registry call the empty function, which throws.
	EXPECT_THROW (registry ().EnumerateGroups (nullptr), std::bad_function_call);
}

TEST_F (Registry, EveryChangeTravelsAsExactlyOneEventPerLevel)
{
	registry ().AddGroup (Group (1, {"P"}));
	registry ().AddGroup (Group (2));
	registryEvents = homeEvents = 0;
	HS::ContentGroup& second = registry ().GetGroup (GroupIdOf (2));
	second.AddItem (MakeItem ("Q", log));
	second.AddItem (MakeItem ("Q", log)); // refused
	second.RemoveItem (IdOfName ("Q"));
	second.RemoveItem (IdOfName ("Q")); // absent
	registry ().GetGroup (GroupIdOf (1)).AddItem (0, MakeItem ("R", log));
	EXPECT_EQ (registryEvents, 3);
	EXPECT_EQ (homeEvents, 3);
}

TEST_F (Registry, DestroyingTheHomeScreenDestroysGroupsAndItemsInOrder)
{
	{
		HS::HomeScreen local;
		local.ContentRegistry ().AddGroup (Group (1, {"A", "B"}));
		local.ContentRegistry ().AddGroup (Group (2, {"C"}));
	}
	EXPECT_EQ (log.journal, (std::vector<std::string> {"~Item A", "~Item B", "~Item C"}));
}

}
