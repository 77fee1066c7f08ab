/*
 * Checks how the navigator bar and its pages follow the registry: where buttons and lines are
 * placed, which tab item a page gets, and what a change, a resize or destruction does to them.
 * Each test fills groups, opens the dialog and then reads its items, its tab pages or the journal.
 * Tests that look at later events empty the journal after opening, because selecting the first
 * page writes to it as well.
 */
#include "DialogFixture.hpp"

#include "WK/SimpleTab.hpp"

#include <gmock/gmock.h>

namespace HS::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct BarEntry {
	WK::ItemKind kind;
	short left, top, width, height;

	friend bool operator== (const BarEntry&, const BarEntry&) = default;
	// Lets a failed match print the kind and rectangle in readable form.
	friend std::ostream& operator<< (std::ostream& out, const BarEntry& e)
	{
		return out << WK::ItemKindName (e.kind) << " (" << e.left << ", " << e.top << ", " << e.width << ", "
				   << e.height << ")";
	}
};

class UserInterfaceNavigatorBar : public DialogTest {
protected:
	std::vector<BarEntry> Bar () const
	{
		std::vector<BarEntry> result;
		for (short index : BarItems ()) {
			const WK::ItemRecord& r = *dialog.FindRecord (index);
			// A hidden item fails the test here, so the expected lists need not state visibility.
			EXPECT_TRUE (r.visible);
			result.push_back ({r.kind, r.rect.GetLeft (), r.rect.GetTop (), r.rect.GetWidth (), r.rect.GetHeight ()});
		}
		return result;
	}

	short TabItemCount () const { return WK::SimpleTab (dialog, 1).GetItemCount (); }
};

constexpr auto B = WK::ItemKind::Button;
constexpr auto S = WK::ItemKind::Separator;

TEST_F (UserInterfaceNavigatorBar, ThreeGroupsOfFourTwoAndOneStackWithLinesBetween)
{
	for (int i = 1; i <= 4; ++i)
		AddContent (1, i, "c" + std::to_string (i));
	AddAction (2, 5, "a5");
	AddAction (2, 6, "a6");
	AddContent (3, 7, "c7");
	Open (IdOf (0));

	EXPECT_THAT (Bar (),
				 ElementsAre (BarEntry {B, 0, 0, 150, 30}, BarEntry {B, 0, 30, 150, 30}, BarEntry {B, 0, 60, 150, 30},
							  BarEntry {B, 0, 90, 150, 30}, BarEntry {S, 10, 120, 130, 3},
							  BarEntry {B, 0, 123, 150, 30}, BarEntry {B, 0, 153, 150, 30},
							  BarEntry {S, 10, 183, 130, 3}, BarEntry {B, 0, 186, 150, 30}));
	WK::Button first (dialog, BarItems ()[0]);
	EXPECT_EQ (first.GetText (), "c1");
	EXPECT_EQ (first.GetIcon (), WK::Icon (7, 1));
	EXPECT_EQ (first.GetAlignment (), 1);
	EXPECT_EQ (first.GetButtonType (), 0);
	EXPECT_EQ (first.GetFrameType (), 16);
	EXPECT_EQ (first.GetFontStyle (), 0);
}

TEST_F (UserInterfaceNavigatorBar, AnEmptyGroupBetweenTwoOthersAddsNothing)
{
	AddContent (1, 1, "c1");
	Group (2);
	AddAction (3, 3, "a3");
	Open (IdOf (0));

	// One line at 30 puts the next button at 33; a second line for the empty group would push it
	// to 36.
	EXPECT_THAT (Bar (),
				 ElementsAre (BarEntry {B, 0, 0, 150, 30}, BarEntry {S, 10, 30, 130, 3}, BarEntry {B, 0, 33, 150, 30}));
}

TEST_F (UserInterfaceNavigatorBar, AnEmptyRegistryGivesAnEmptyBarAndShowsNothing)
{
	Group (1);
	Open (IdOf (1));

	EXPECT_THAT (Bar (), IsEmpty ());
	// One tab item remains even without entries, but none is selected, and the empty journal shows
	// that no page was opened.
	EXPECT_EQ (TabItemCount (), 1);
	EXPECT_EQ (WK::SimpleTab (dialog, 1).GetSelectedItem (), 0);
	EXPECT_EQ (WK::LeftText (dialog, 3).GetText (), "");
	EXPECT_THAT (journal, IsEmpty ());
}

TEST_F (UserInterfaceNavigatorBar, EveryContentEntryHasItsPageOnItsOwnTabItemRightAway)
{
	FakeContentItem& home = AddContent (1, 1, "Home");
	AddAction (1, 2, "New");
	FakeContentItem& news = AddContent (2, 3, "News");
	Open (IdOf (0));

	WK::SimpleTab tabs (dialog, 1);
	// Item 1 carries no page and the action gets no tab item, so Home is on 2 and News on 3.
	ASSERT_EQ (tabs.GetItemCount (), 3);
	EXPECT_EQ (tabs.GetTabPage (1), nullptr);
	EXPECT_EQ (home.createdOnTabItem, 2);
	EXPECT_EQ (news.createdOnTabItem, 3);
	ASSERT_NE (tabs.GetTabPage (2), nullptr);
	EXPECT_EQ (tabs.GetTabPage (2)->GetTabItem (), 2);
	EXPECT_NE (tabs.GetTabPage (3), nullptr);
	EXPECT_NE (home.navigator, news.navigator);
}

TEST_F (UserInterfaceNavigatorBar, ARebuildKeepsOneOldTabItemAndMakesNewPagesWithoutSelection)
{
	AddContent (1, 1, "Home");
	AddContent (1, 2, "News");
	Open (IdOf (1));
	WK::SimpleTab tabs (dialog, 1);
	const WK::TabPage* oldHomePage = tabs.GetTabPage (2);
	TakeJournal ();

	AddContent (2, 3, "Learn");

	// Both old pages go although only Learn was added. The exact match also proves that no entry
	// was selected during the rebuild, as that would add an OnSelected note.
	EXPECT_THAT (journal, ElementsAre ("~Page Home", "~Page News"));
	EXPECT_EQ (tabs.GetItemCount (), 4);
	EXPECT_EQ (tabs.GetTabPage (1), nullptr);
	for (short i = 2; i <= 4; ++i)
		EXPECT_EQ (tabs.GetTabPage (i)->GetTabItem (), i);
	EXPECT_EQ (Bar ().size (), 4u);
	EXPECT_EQ (FontStyleOf ("Home"), 0);
	EXPECT_EQ (WK::LeftText (dialog, 3).GetText (), "Home header") << "the header stays as it was";
	(void)oldHomePage;

	// Nothing is selected, so a click on Home shows and logs it again.
	TakeJournal ();
	ClickButton ("Home");
	EXPECT_THAT (journal, ElementsAre ("OnSelected Home", "LogPageSelected 'Home Page'"));
}

TEST_F (UserInterfaceNavigatorBar, RemovingAGroupDestroysItsPagesBeforeItsItems)
{
	AddContent (1, 1, "Home");
	AddContent (2, 2, "News");
	Open (IdOf (1));
	TakeJournal ();

	homeScreen.ContentRegistry ().RemoveGroup (GroupIdOf (2));

	EXPECT_THAT (journal, ElementsAre ("~Page Home", "~Page News"));
	EXPECT_EQ (Bar ().size (), 1u) << "no line below the last group";
}

TEST_F (UserInterfaceNavigatorBar, ResizingMovesTheUserAreaAndLinksAndGrowsThePageArea)
{
	AddContent (1, 1, "Home");
	Open (IdOf (1));
	std::vector<WK::Rect> before;
	for (short i = 1; i <= 9; ++i)
		before.push_back (dialog.FindRecord (i)->rect);
	WK::Rect button = dialog.FindRecord (BarItems ()[0])->rect;

	WK::Testing::ResizeDialog (dialog, 40, -25);

	auto expect = [&] (short item, short dl, short dt, short dw, short dhh) {
		// Items count from 1 and the vector from 0. Item 5 moves right by 40 and keeps its size,
		// while item 1 becomes 40 wider and 25 lower in height.
		WK::Rect r = before[static_cast<std::size_t> (item - 1)];
		r.Offset (dl, dt);
		r.Inflate (dw, dhh);
		EXPECT_EQ (dialog.FindRecord (item)->rect, r) << "item " << item;
	};
	expect (1, 0, 0, 40, -25);
	expect (2, 0, 0, 0, 0);
	expect (3, 0, 0, 0, 0);
	expect (4, 0, 0, 0, -25);
	expect (5, 40, 0, 0, 0);
	expect (6, 40, 0, 0, 0);
	expect (7, 40, 0, 0, 0);
	expect (8, 0, -25, 0, 0);
	expect (9, 0, -25, 0, 0);
	EXPECT_EQ (dialog.FindRecord (BarItems ()[0])->rect, button);
	const WK::TabPage* page = WK::SimpleTab (dialog, 1).GetTabPage (2);
	EXPECT_EQ (page->GetSize (), WK::Point (static_cast<short> (before[0].GetWidth () + 40),
											static_cast<short> (before[0].GetHeight () - 25)));
}

TEST_F (UserInterfaceNavigatorBar, DestructionTakesPagesThenLoginOperationsThenLogWriterAndDetaches)
{
	AddContent (1, 1, "Home");
	Open (IdOf (1));
	TakeJournal ();

	decorator.reset ();

	EXPECT_THAT (journal, ElementsAre ("~Page Home", "~LoginOperations", "~LogWriter"));
	EXPECT_THAT (BarItems (), IsEmpty ()) << "the run-time buttons went with it";
	EXPECT_EQ (homeScreen.changeEvent.GetAttachmentCount (), 0u);
	// Empties the journal so that the last check covers only what follows destruction: neither a
	// registry change nor a resize may still reach the decorator.
	TakeJournal ();
	AddContent (1, 2, "News");
	WK::Testing::ResizeDialog (dialog, 5, 5);
	EXPECT_THAT (journal, IsEmpty ());
}

TEST_F (UserInterfaceNavigatorBar, AFailingPageLeavesTheConstructorAndKeepsItsTabItem)
{
	// Set before Open, because pages are created while the decorator is being constructed.
	AddContent (1, 1, "Home").failCreation = true;

	EXPECT_THROW (Open (IdOf (1)), std::runtime_error);
	// The tab item is added before its page is created, so the failure leaves 2: the first one and
	// the one meant for Home.
	EXPECT_EQ (TabItemCount (), 2);
	EXPECT_THAT (BarItems (), IsEmpty ());
}

}
}
