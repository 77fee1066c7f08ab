#include "DialogFixture.hpp"

#include "WK/IconItem.hpp"
#include "WK/LeftText.hpp"
#include "WK/SimpleTab.hpp"

#include <gmock/gmock.h>

#include <initializer_list>
#include <variant>

namespace HS::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Home and News in one group, the action New in a second one.
class UserInterfaceSelection : public DialogTest {
protected:
	void SetUp () override
	{
		DialogTest::SetUp ();
		home = &AddContent (1, 1, "Home");
		news = &AddContent (1, 2, "News");
		action = &AddAction (2, 3, "New");
	}

	short ShownTabItem () const { return WK::SimpleTab (dialog, 1).GetSelectedItem (); }
	KR::UniString Header () const { return WK::LeftText (dialog, 3).GetText (); }

	FakeContentItem* home = nullptr;
	FakeContentItem* news = nullptr;
	FakeActionItem* action = nullptr;
};

TEST_F (UserInterfaceSelection, StartShowsTheStartingPageAndLogsIt)
{
	Open (IdOf (2));

	EXPECT_THAT (journal, ElementsAre ("OnSelected News", "LogStartPage 'News Page'"));
	EXPECT_EQ (Header (), "News header");
	EXPECT_EQ (WK::IconItem (dialog, 2).GetIcon (), WK::Icon (7, 2002));
	EXPECT_EQ (ShownTabItem (), 3);
	EXPECT_EQ (FontStyleOf ("News"), 16);
	EXPECT_EQ (WK::Button (dialog, ButtonIndexOf ("News")).GetIcon (), WK::Icon (7, 1002));
	EXPECT_EQ (FontStyleOf ("Home"), 0);
}

TEST_F (UserInterfaceSelection, AnUnknownStartingPageShowsAndLogsNothing)
{
	Open (EntryId ());

	EXPECT_THAT (journal, IsEmpty ());
	EXPECT_EQ (ShownTabItem (), 0);
	EXPECT_THAT (reports, IsEmpty ());
}

TEST_F (UserInterfaceSelection, AnActionAsStartingPageIsReportedAndFails)
{
	EXPECT_THROW (Open (IdOf (3)), std::bad_variant_access);
	EXPECT_THAT (reports, ElementsAre ("std::holds_alternative<ContentItem> (navItem)"));
	EXPECT_THAT (journal, ElementsAre ("~Page Home", "~Page News", "~LoginOperations", "~LogWriter"));
}

TEST_F (UserInterfaceSelection, ClicksLogInOrderAndASecondClickDoesNothing)
{
	Open (IdOf (1));
	ClickButton ("News");
	ClickButton ("News");

	EXPECT_THAT (journal, ElementsAre ("OnSelected Home", "LogStartPage 'Home Page'", "OnSelected News",
									   "LogPageSelected 'News Page'"));
	EXPECT_EQ (Header (), "News header");
	EXPECT_EQ (ShownTabItem (), 3);
	EXPECT_EQ (FontStyleOf ("Home"), 0);
	EXPECT_EQ (WK::Button (dialog, ButtonIndexOf ("Home")).GetIcon (), WK::Icon (7, 1));
}

TEST_F (UserInterfaceSelection, AnActionRunsSelectedAndGivesTheSelectionBack)
{
	Open (IdOf (1));
	TakeJournal ();
	short styleDuringExecute = -1;
	short tabDuringExecute = -1;
	action->onExecute = [&] {
		styleDuringExecute = FontStyleOf ("New");
		tabDuringExecute = ShownTabItem ();
		journal.push_back (FontStyleOf ("Home") == 0 ? "Home deselected" : "Home still selected");
	};

	ClickButton ("New");

	EXPECT_THAT (journal, ElementsAre ("LogProjectAction 'New'", "Execute New", "Home deselected", "OnSelected Home"));
	EXPECT_EQ (styleDuringExecute, 16);
	EXPECT_EQ (tabDuringExecute, 2);
	EXPECT_EQ (FontStyleOf ("New"), 0);
	EXPECT_EQ (WK::Button (dialog, ButtonIndexOf ("New")).GetIcon (), WK::Icon (7, 3));
	EXPECT_EQ (FontStyleOf ("Home"), 16);
	EXPECT_EQ (ShownTabItem (), 2);
	EXPECT_EQ (Header (), "Home header");
}

TEST_F (UserInterfaceSelection, AThrowingActionGivesTheSelectionBackBeforeTheExceptionLeaves)
{
	Open (IdOf (1));
	TakeJournal ();
	action->onExecute = [] { throw std::runtime_error ("host failed"); };

	EXPECT_THROW (ClickButton ("New"), std::runtime_error);

	EXPECT_THAT (journal, ElementsAre ("LogProjectAction 'New'", "Execute New", "OnSelected Home"));
	EXPECT_EQ (FontStyleOf ("New"), 0);
	EXPECT_EQ (FontStyleOf ("Home"), 16);
}

TEST_F (UserInterfaceSelection, AnActionWithNothingSelectedIsReportedAndLeavesNothingSelected)
{
	Open (EntryId ());

	ClickButton ("New");

	EXPECT_THAT (reports, ElementsAre ("selectedItem.has_value ()"));
	EXPECT_THAT (journal, ElementsAre ("LogProjectAction 'New'", "Execute New"));
	for (const char* name : {"Home", "News", "New"})
		EXPECT_EQ (FontStyleOf (name), 0) << name;
}

TEST_F (UserInterfaceSelection, SwitchToEntryPageLogsEveryTimeButSelectsOnce)
{
	Open (IdOf (1));
	TakeJournal ();

	decorator->SwitchToEntryPage (IdOf (2));
	decorator->SwitchToEntryPage (IdOf (2));

	EXPECT_THAT (journal,
				 ElementsAre ("OnSelected News", "LogPageSelected 'News Page'", "LogPageSelected 'News Page'"));
	EXPECT_EQ (ShownTabItem (), 3);
}

TEST_F (UserInterfaceSelection, APageSwitchesThroughItsNavigatorLikeTheHost)
{
	Open (IdOf (1));
	TakeJournal ();

	home->navigator->SwitchToEntryPage (IdOf (2));

	EXPECT_THAT (journal, ElementsAre ("OnSelected News", "LogPageSelected 'News Page'"));
	EXPECT_EQ (Header (), "News header");
}

TEST_F (UserInterfaceSelection, SwitchToTheNullOrAnUnknownIdChangesNothing)
{
	Open (IdOf (1));
	TakeJournal ();

	decorator->SwitchToEntryPage (EntryId ());
	decorator->SwitchToEntryPage (IdOf (99));

	EXPECT_THAT (journal, IsEmpty ());
	EXPECT_THAT (reports, IsEmpty ());
	EXPECT_EQ (FontStyleOf ("Home"), 16);
	EXPECT_EQ (ShownTabItem (), 2);
}

TEST_F (UserInterfaceSelection, SwitchToAnActionIsReportedAndChangesNothing)
{
	Open (IdOf (1));
	TakeJournal ();

	EXPECT_THROW (decorator->SwitchToEntryPage (IdOf (3)), std::bad_variant_access);

	EXPECT_THAT (reports, ElementsAre ("std::holds_alternative<ContentItem> (navItem)"));
	EXPECT_THAT (journal, IsEmpty ());
	EXPECT_EQ (FontStyleOf ("Home"), 16);
	EXPECT_EQ (FontStyleOf ("New"), 0);
	EXPECT_EQ (ShownTabItem (), 2);
	EXPECT_EQ (Header (), "Home header");
}

TEST_F (UserInterfaceSelection, APageThatIsNotOnTheTabControlShowsTabItemZero)
{
	Open (IdOf (1));
	WK::SimpleTab tabs (dialog, 1);
	tabs.DeleteItem (3);
	TakeJournal ();

	decorator->SwitchToEntryPage (IdOf (2));

	EXPECT_EQ (ShownTabItem (), 0);
	EXPECT_EQ (Header (), "News header");
	EXPECT_EQ (FontStyleOf ("News"), 16);
}

TEST_F (UserInterfaceSelection, PageEntriesTellWhichIsCurrentAndActionsAreNoChoice)
{
	Open (IdOf (1));
	auto checked = [&] (const char* text) { return WK::Button (dialog, ButtonIndexOf (text)).IsChecked (); };
	EXPECT_EQ (checked ("Home"), std::optional<bool> (true));
	EXPECT_EQ (checked ("News"), std::optional<bool> (false));
	EXPECT_EQ (checked ("New"), std::nullopt);

	ClickButton ("News");
	EXPECT_EQ (checked ("Home"), std::optional<bool> (false));
	EXPECT_EQ (checked ("News"), std::optional<bool> (true));

	// An action is selected while it runs, but never becomes a choice.
	std::optional<bool> duringExecute = false;
	action->onExecute = [&] { duringExecute = checked ("New"); };
	ClickButton ("New");
	EXPECT_EQ (duringExecute, std::nullopt);
	EXPECT_EQ (checked ("News"), std::optional<bool> (true));
}

TEST_F (UserInterfaceSelection, TheKeyboardGoesDownTheBarIntoThePageToTheLinksAndTheUserArea)
{
	Open (IdOf (1));
	std::vector<short> expected = BarItems ();
	std::erase_if (expected, [&] (short index) { return dialog.FindRecord (index)->kind != WK::ItemKind::Button; });
	// Tab control, Support centre, Community, then the user area (prompt, name, picture).
	for (short item : std::initializer_list<short> {1, 9, 8, 7, 6, 5})
		expected.push_back (item);
	EXPECT_EQ (dialog.GetTabOrder (), expected);

	// A rebuilt bar gets a tab order of its new buttons.
	AddContent (2, 4, "Learn");
	std::vector<short> rebuilt = dialog.GetTabOrder ();
	ASSERT_EQ (rebuilt.size (), expected.size () + 1);
	EXPECT_EQ (dialog.FindRecord (rebuilt[3])->text, "Learn");
}

}
}
