#include "DialogFixture.hpp"

#include "KRUtils/Browser.hpp"
#include "LD/Resources.hpp"
#include "WK/HeadlessMetrics.hpp"
#include "WK/IconItem.hpp"
#include "WK/RightText.hpp"
#include "XC/LinkText.hpp"

#include <gmock/gmock.h>

namespace HS::Testing {
namespace {

using ::testing::ElementsAre;

class UserInterfaceUserArea : public DialogTest {
protected:
	WK::IconItem UserIcon () const { return WK::IconItem (dialog, 5); }
	static KR::UniString String (KR::Int32 list, KR::Int32 index) { return LDGetIndString (list, index, Module ()); }
	static short Fitting (const KR::UniString& text)
	{
		double width = WK::HeadlessMetrics::CharacterWidth * static_cast<double> (text.GetLength ());
		return static_cast<short> (width + 0.1 * width);
	}
};

TEST_F (UserInterfaceUserArea, LoggedOutShowsThePromptKeepingItsRightEdge)
{
	short right = dialog.FindRecord (7)->rect.GetRight ();
	Open (EntryId ());

	WK::RightText prompt (dialog, 7);
	EXPECT_EQ (WK::IconItem (dialog, 5).GetIcon (), WK::Icon (Module (), 32007));
	EXPECT_TRUE (prompt.IsVisible ());
	EXPECT_FALSE (WK::RightText (dialog, 6).IsVisible ());
	EXPECT_EQ (prompt.GetText (), String (31503, 1));
	EXPECT_FALSE (prompt.GetText ().IsEmpty ());
	EXPECT_EQ (prompt.GetRect ().GetWidth (), Fitting (prompt.GetText ()));
	EXPECT_EQ (prompt.GetRect ().GetRight (), right);
}

TEST_F (UserInterfaceUserArea, LoggingInThroughThePromptShowsTheNameAndAWiderNameGrowsLeft)
{
	login.loginAs = "Ada";
	short right = dialog.FindRecord (6)->rect.GetRight ();
	Open (EntryId ());

	WK::Testing::Click (WK::RightText (dialog, 7));

	WK::RightText name (dialog, 6);
	EXPECT_THAT (journal, ElementsAre ("Login"));
	EXPECT_EQ (WK::IconItem (dialog, 5).GetIcon (), WK::Icon (Module (), 32005));
	EXPECT_TRUE (name.IsVisible ());
	EXPECT_FALSE (WK::RightText (dialog, 7).IsVisible ());
	EXPECT_EQ (name.GetText (), "Ada");
	EXPECT_EQ (name.GetRect ().GetWidth (), Fitting ("Ada"));
	EXPECT_EQ (name.GetRect ().GetRight (), right);
	short left = name.GetRect ().GetLeft ();

	login.user = "Ada Lovelace-Byron";
	decorator->UpdateUserInformation ();
	EXPECT_EQ (name.GetRect ().GetWidth (), Fitting ("Ada Lovelace-Byron"));
	EXPECT_EQ (name.GetRect ().GetRight (), right);
	EXPECT_LT (name.GetRect ().GetLeft (), left);
}

TEST_F (UserInterfaceUserArea, LoggedInWithoutANameIsReported)
{
	login.claimsLoggedInWithoutName = true;
	Open (EntryId ());

	EXPECT_THAT (reports, ElementsAre ("userName.has_value ()"));
	EXPECT_EQ (WK::RightText (dialog, 6).GetText (), "");
}

struct MenuCase {
	std::optional<short> choice;
	std::vector<std::string> calls;
};

class UserInterfaceLoginMenu : public UserInterfaceUserArea, public ::testing::WithParamInterface<MenuCase> {};

TEST_P (UserInterfaceLoginMenu, TheChosenCommandRunsAndTheUserAreaIsRefreshed)
{
	login.user = "Ada";
	Open (EntryId ());
	WK::Testing::SetMousePosition ({300, 40});
	WK::Testing::ChooseNextContextMenuCommand (GetParam ().choice);
	login.user = "Grace";

	WK::Testing::Click (UserIcon ());

	EXPECT_EQ (journal, GetParam ().calls);
	ASSERT_EQ (WK::Testing::ShownContextMenus ().size (), 1u);
	const WK::Testing::ShownContextMenu& menu = WK::Testing::ShownContextMenus ()[0];
	EXPECT_EQ (menu.title, "LoginContextMenu");
	EXPECT_EQ (menu.position, WK::NativePoint (300, 40));
	ASSERT_EQ (menu.entries.size (), 2u);
	EXPECT_EQ (menu.entries[0].command, 1);
	EXPECT_EQ (menu.entries[0].text, KR::UniString::Printf (String (31502, 1), KR::UniString ("Grace")));
	EXPECT_EQ (menu.entries[0].icon, std::nullopt);
	EXPECT_EQ (menu.entries[1].command, 2);
	EXPECT_EQ (menu.entries[1].text, String (31502, 2));
	EXPECT_EQ (menu.entries[1].icon, WK::Icon (Module (), 32008));
	EXPECT_TRUE (menu.entries[0].enabled && menu.entries[1].enabled);
	EXPECT_EQ (WK::RightText (dialog, 6).GetText (), "Grace") << "refreshed after the menu";
}

INSTANTIATE_TEST_SUITE_P (Commands, UserInterfaceLoginMenu,
						  ::testing::Values (MenuCase {1, {"OnLoginMenuCommand1"}},
											 MenuCase {2, {"OnLoginMenuCommand2"}}, MenuCase {std::nullopt, {}}));

TEST_F (UserInterfaceUserArea, ToolTipsFollowTheLoginState)
{
	Open (EntryId ());
	WK::RightText name (dialog, 6);
	EXPECT_EQ (WK::Testing::RequestToolTip (UserIcon ()), String (31004, 2));
	EXPECT_EQ (WK::Testing::RequestToolTip (name), "") << "left as the toolkit supplied it";

	login.user = "Ada";
	EXPECT_EQ (WK::Testing::RequestToolTip (UserIcon ()), String (31004, 3));
	EXPECT_EQ (WK::Testing::RequestToolTip (name), KR::UniString::Printf (String (31004, 1), KR::UniString ("Ada")));
	EXPECT_TRUE (WK::Testing::RequestToolTip (name).Contains ("Ada"));
}

TEST_F (UserInterfaceUserArea, LinksFitTheirTextAndLogBeforeTheBrowserOpens)
{
	short supportLeft = dialog.FindRecord (9)->rect.GetLeft ();
	Open (EntryId ());
	XC::LinkText support (dialog, 9);
	XC::LinkText community (dialog, 8);
	EXPECT_TRUE (support.IsLink ());
	EXPECT_EQ (support.GetLinkTarget (), "");
	EXPECT_EQ (support.GetRect ().GetWidth (), Fitting (support.GetText ()));
	EXPECT_EQ (support.GetRect ().GetLeft (), supportLeft);
	EXPECT_EQ (community.GetRect ().GetWidth (), Fitting (community.GetText ()));

	std::vector<std::string> order;
	KRUtils::UrlLauncher previous = KRUtils::SetUrlLauncher ([&] (const KR::UniString&) {
		order.push_back (journal.empty () ? "browser before log" : "browser after " + journal.back ());
		return false;
	});
	WK::Testing::ActivateLink (support);
	WK::Testing::ActivateLink (community);
	KRUtils::SetUrlLauncher (previous);

	EXPECT_THAT (journal, ElementsAre ("LogOpenSupportCenter", "LogOpenCommunity"));
	EXPECT_THAT (order, ElementsAre ("browser after LogOpenSupportCenter", "browser after LogOpenCommunity"));
	EXPECT_THAT (KRUtils::Testing::RedirectCalls (),
				 ElementsAre (KRUtils::Testing::RedirectCall {"support", "supportcenter", ""},
							  KRUtils::Testing::RedirectCall {"community", "pqtalk", ""}));
}

}
}
