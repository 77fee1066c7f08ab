/*
 * Drives context menus and help requests without a user. A test prepares the answer and the mouse
 * position through the Testing functions, makes the call, and then reads what was recorded as
 * shown or requested. These records are shared by the whole process, so each test starts with
 * Testing::Reset.
 */
#include "WK/ContextHelp.hpp"
#include "WK/ContextMenu.hpp"
#include "WK/MousePosData.hpp"
#include "WK/Testing.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace WK {
namespace {

// The answer is what the simulated user picks, with nullopt for dismissing the menu; chosen is the
// command Display has to report, with nullopt for no event.
struct MenuCase {
	std::optional<short> answer;
	std::optional<short> chosen;
};

class WKContextMenu : public ::testing::TestWithParam<MenuCase> {
protected:
	void SetUp () override { Testing::Reset (); }
};

// Commands 1 and 2 are offered, 3 is in the menu but not enabled.
TEST_P (WKContextMenu, OnlyAnEnabledEntryCanBeChosen)
{
	Menu menu ("Menu");
	CommandDescriptor one (Command (1), "One");
	CommandDescriptor two (Command (2), "Two", Icon (1, 32008));
	for (short n : std::initializer_list<short> {1, 2, 3})
		menu.AddItem (MenuSimpleItem (Command (n)));
	ContextMenu contextMenu (menu.GetTitle (), menu);
	// Only pointers are handed over, so the descriptors must stay alive until Display has
	// returned.
	contextMenu.SetEnabledCommands ({&one, &two});
	Testing::SetMousePosition ({5, 6});
	// Has to come before Display, which consumes the answer during the call.
	Testing::ChooseNextContextMenuCommand (GetParam ().answer);

	std::unique_ptr<CommandEvent> event = contextMenu.Display (MousePosData ().GetNativePosition (), false);

	std::optional<short> chosen = event ? std::optional<short> (event->GetCommand ().GetNumber ()) : std::nullopt;
	EXPECT_EQ (chosen, GetParam ().chosen);
	ASSERT_EQ (Testing::ShownContextMenus ().size (), 1u);
	const Testing::ShownContextMenu& shown = Testing::ShownContextMenus ()[0];
	EXPECT_EQ (shown.position, NativePoint (5, 6));
	// Entry 3 is still listed though it has no descriptor; it just shows as disabled. The icon of
	// entry 2 comes from its descriptor, as the menu item was given none.
	ASSERT_EQ (shown.entries.size (), 3u);
	EXPECT_EQ (shown.entries[1].icon, Icon (1, 32008));
	EXPECT_FALSE (shown.entries[2].enabled);
}

// Picking 3 hits a disabled entry, 7 is not in the menu at all, and the last case dismisses it;
// all three must give no event.
INSTANTIATE_TEST_SUITE_P (Answers, WKContextMenu,
						  ::testing::Values (MenuCase {1, 1}, MenuCase {2, 2}, MenuCase {3, std::nullopt},
											 MenuCase {7, std::nullopt}, MenuCase {std::nullopt, std::nullopt}));

TEST (WKContextMenuWithoutAnswer, IsDismissed)
{
	Testing::Reset ();
	Menu menu ("Menu");
	menu.AddItem (MenuSimpleItem (Command (1)));
	CommandDescriptor one (Command (1), "One");
	ContextMenu contextMenu ("Menu", menu);
	contextMenu.SetEnabledCommands ({&one});
	// No answer was prepared after the reset, which counts as dismissing the menu.
	EXPECT_EQ (contextMenu.Display ({}, false), nullptr);
}

TEST (WKContextHelp, GoesToTheHandlerOrIsRecorded)
{
	Testing::Reset ();
	WKShowContextHelpWithAnchor (0, 0, "PlanoraUpdates");
	ASSERT_EQ (Testing::ContextHelpAnchors ().size (), 1u);
	EXPECT_EQ (Testing::ContextHelpAnchors ()[0], "PlanoraUpdates");

	std::vector<KR::UniString> opened;
	// Setting a handler returns the one before it. That one must be put back, since this lambda
	// refers to a local vector.
	ContextHelpHandler previous =
		SetContextHelpHandler ([&] (const KR::UniString& anchor) { opened.push_back (anchor); });
	WKShowContextHelpWithAnchor (0, 0, "Other");
	SetContextHelpHandler (previous);
	EXPECT_EQ (opened.size (), 1u);
	// Still 1: a request that a handler takes is not recorded as well.
	EXPECT_EQ (Testing::ContextHelpAnchors ().size (), 1u);
	Testing::Reset ();
	EXPECT_TRUE (Testing::ContextHelpAnchors ().empty ());
}

// Without a help viewer every request is recorded; a long session must not grow without end.
TEST (WKContextHelp, KeepsOnlyTheLatestAnchors)
{
	Testing::Reset ();
	for (int i = 0; i < 1000; ++i)
		WKShowContextHelpWithAnchor (0, 0, KR::UniString (std::to_string (i)));
	// Of the 1000 requests at most 64 may remain, and the newest, "999", must be the last of them.
	ASSERT_LE (Testing::ContextHelpAnchors ().size (), 64u);
	EXPECT_EQ (Testing::ContextHelpAnchors ().back (), "999");
	Testing::Reset ();
}

}
}
