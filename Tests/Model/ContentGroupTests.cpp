#include "Model/ContentGroup.hpp"

#include "KR/Assert.hpp"
#include "Model/FakeItems.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HS::Testing::IdOfName;
using HS::Testing::ItemLog;
using HS::Testing::MakeItem;

struct Receiver : KR::EventReceiver {};

// The names in the order of enumeration, which is how the tests see the order of the items.
std::vector<std::string> Names (const HS::ContentGroup& group)
{
	std::vector<std::string> names;
	group.EnumerateItems ([&] (HS::INavigatorItem& item) { names.push_back (item.Text ().ToUtf8 ()); });
	return names;
}

class ContentGroup : public testing::Test {
protected:
	// The reporter is installed by the initializer of the last member, when the list it writes to
	// already exists.
	ContentGroup () :
		group (HS::GroupId (KR::Guid::Generate ())),
		previousReporter (KR::AssertImpl::SetReporter ([this] (const auto& report) { reports.push_back (report); }))
	{
		group.changeEvent.Attach (receiver, [this] {
			++events;
			// Asking for the count inside the handler shows that the group has already changed
			// when the event is sent.
			countsSeen.push_back (group.Count ());
		});
	}
	~ContentGroup () override { KR::AssertImpl::SetReporter (previousReporter); }

	// Declared before the group, so it is destroyed after it: the items still write to the log as
	// they die.
	ItemLog log;
	HS::ContentGroup group;
	Receiver receiver;
	int events = 0;
	std::vector<unsigned long long> countsSeen;
	std::vector<KR::AssertImpl::Report> reports;
	KR::AssertImpl::Reporter previousReporter;
};

TEST_F (ContentGroup, InsertsAtTheGivenPosition)
{
	EXPECT_TRUE (group.AddItem (MakeItem ("P", log)));
	EXPECT_TRUE (group.AddItem (MakeItem ("Q", log)));
	EXPECT_TRUE (group.AddItem (MakeItem ("R", log)));
	EXPECT_EQ (Names (group), (std::vector<std::string> {"P", "Q", "R"}));
	EXPECT_TRUE (group.AddItem (0, MakeItem ("S", log)));
	EXPECT_EQ (Names (group), (std::vector<std::string> {"S", "P", "Q", "R"}));
	// Index 4 equals the count and so appends; it is the largest index allowed here.
	EXPECT_TRUE (group.AddItem (4, MakeItem ("T", log)));
	// Goes before the item now at index 2, so S P Q R T becomes S P U Q R T.
	EXPECT_TRUE (group.AddItem (2, MakeItem ("U", log)));
	EXPECT_EQ (Names (group), (std::vector<std::string> {"S", "P", "U", "Q", "R", "T"}));
	EXPECT_EQ (events, 6);
	EXPECT_EQ (countsSeen, (std::vector<unsigned long long> {1, 2, 3, 4, 5, 6}));
	EXPECT_TRUE (reports.empty ());
}

TEST_F (ContentGroup, ADuplicateIsRefusedAndDestroyedDuringTheCall)
{
	group.AddItem (MakeItem ("P", log));
	events = 0;
	log.idCalls = 0;
	auto duplicate = MakeItem ("P", log);
	bool added = group.AddItem (std::move (duplicate));
	// Destroyed inside AddItem, not by the caller afterwards.
	EXPECT_EQ (log.journal, std::vector<std::string> {"~Item P"});
	EXPECT_FALSE (added);
	EXPECT_EQ (group.Count (), 1u);
	EXPECT_EQ (events, 0);
	EXPECT_EQ (log.idCalls, 2); // once for the new item, once for the one already there
}

TEST_F (ContentGroup, AnIndexPastTheEndIsReportedAndRefused)
{
	group.AddItem (MakeItem ("P", log));
	events = 0;
	EXPECT_FALSE (group.AddItem (2, MakeItem ("Q", log)));
	EXPECT_EQ (log.journal, std::vector<std::string> {"~Item Q"});
	EXPECT_EQ (Names (group), std::vector<std::string> {"P"});
	EXPECT_EQ (events, 0);
	ASSERT_EQ (reports.size (), 1u);
	EXPECT_EQ (reports[0].kind, KR::AssertImpl::Kind::Precondition);
	EXPECT_EQ (reports[0].function, "HS::ContentGroup::AddItem");
	EXPECT_EQ (reports[0].text, "index <= items.size ()");
}

TEST_F (ContentGroup, AnEmptyItemIsReportedAndRefused)
{
	EXPECT_FALSE (group.AddItem (nullptr));
	EXPECT_FALSE (group.AddItem (0, nullptr));
	EXPECT_EQ (group.Count (), 0u);
	EXPECT_EQ (events, 0);
	// One report for each of the two overloads.
	EXPECT_EQ (reports.size (), 2u);
}

TEST_F (ContentGroup, RemovingKeepsTheOrderAndSendsOneEvent)
{
	for (const char* name : {"P", "Q", "R"})
		group.AddItem (MakeItem (name, log));
	events = 0;
	group.RemoveItem (IdOfName ("absent"));
	EXPECT_EQ (events, 0);
	group.RemoveItem (IdOfName ("Q"));
	EXPECT_EQ (Names (group), (std::vector<std::string> {"P", "R"}));
	EXPECT_EQ (events, 1);
	EXPECT_EQ (countsSeen.back (), 2u);
	EXPECT_EQ (log.journal, std::vector<std::string> {"~Item Q"});
}

TEST_F (ContentGroup, ARemovedItemLivesUntilTheEventHasBeenSent)
{
	group.AddItem (MakeItem ("P", log));
	std::vector<std::string> destroyedDuringEvent {"not called"};
	Receiver watcher;
	group.changeEvent.Attach (watcher, [&] { destroyedDuringEvent = log.journal; });
	group.RemoveItem (IdOfName ("P"));
	EXPECT_TRUE (destroyedDuringEvent.empty ());
	EXPECT_EQ (log.journal, std::vector<std::string> {"~Item P"});
}

TEST_F (ContentGroup, SearchesAndEnumerationOfAnEmptyGroupCallNothing)
{
	EXPECT_FALSE (group.HasItem (IdOfName ("P")));
	EXPECT_TRUE (Names (group).empty ());
	EXPECT_NO_THROW (group.EnumerateItems (nullptr));
	group.AddItem (MakeItem ("P", log));
	EXPECT_TRUE (group.HasItem (IdOfName ("P")));
	EXPECT_THROW (group.EnumerateItems (nullptr), std::bad_function_call);
}

TEST_F (ContentGroup, DestroysItemsFirstToLast)
{
	{
		HS::ContentGroup local {HS::GroupId (KR::Guid::Generate ())};
		for (const char* name : {"A", "B", "C"})
			local.AddItem (MakeItem (name, log));
	}
	EXPECT_EQ (log.journal, (std::vector<std::string> {"~Item A", "~Item B", "~Item C"}));
}

}
