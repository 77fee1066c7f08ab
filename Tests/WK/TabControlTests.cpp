/*
 * Checks how tab pages stay tied to the tab items of a tab control: which page an item reports,
 * where the selection goes as items are deleted, and how size changes travel from control to page
 * to item. The fixture opens template 100, whose tab control starts with one item, so two appended
 * items become numbers 2 and 3.
 */
#include "TestModule.hpp"

#include "KR/Assert.hpp"
#include "WK/Dialog.hpp"
#include "WK/SimpleTab.hpp"
#include "WK/TabPage.hpp"

#include <gtest/gtest.h>

namespace WK {
namespace {

using TestSupport::Module;

class WKTabControl : public ::testing::Test {
protected:
	Dialog dialog {Module (), 100};
	SimpleTab tabs {dialog, 1};
};

TEST_F (WKTabControl, PagesSitOnTheirTabItemsUntilEitherGoes)
{
	EXPECT_EQ (tabs.GetItemCount (), 1);
	tabs.AppendItem ();
	tabs.AppendItem ();
	auto second = std::make_unique<TabPage> (tabs, 2, Module (), 200, Module ());
	TabPage third (tabs, 3, Module (), 200, Module ());
	EXPECT_EQ (tabs.GetTabPage (1), nullptr);
	EXPECT_EQ (tabs.GetTabPage (2), second.get ());
	EXPECT_EQ (tabs.GetTabPage (3), &third);
	EXPECT_EQ (third.GetSize (), Point (300, 300)) << "a page fills its tab control";
	EXPECT_EQ (third.GetItemCount (), 1);

	second.reset ();
	EXPECT_EQ (tabs.GetTabPage (2), nullptr);
	// Item 2 has lost its page by now. Deleting it moves item 3 down to number 2, and the third
	// page has to move with it.
	tabs.DeleteItem (2);
	EXPECT_EQ (tabs.GetTabPage (2), &third);
	EXPECT_EQ (third.GetTabItem (), 2);
	tabs.DeleteItem (2);
	EXPECT_EQ (third.GetTabItem (), 0) << "detached with its tab item";
	EXPECT_EQ (third.GetOwnerPanel (), nullptr);
}

TEST_F (WKTabControl, SelectionFollowsDeletedItemsAndZeroShowsNone)
{
	tabs.AppendItem ();
	tabs.AppendItem ();
	tabs.SelectItem (3);
	// The selection is 3, so removing item 2 renumbers it to 2. Deleting that selected item next
	// leaves 0, not a neighbour.
	tabs.DeleteItem (2);
	EXPECT_EQ (tabs.GetSelectedItem (), 2);
	tabs.DeleteItem (2);
	EXPECT_EQ (tabs.GetSelectedItem (), 0);
	tabs.SelectItem (0);
	EXPECT_EQ (tabs.GetSelectedItem (), 0);

	// One item is left, so 5 is out of range. The empty reporter covers this one call, and the
	// previous one is put back before the check.
	auto previous = KR::AssertImpl::SetReporter ([] (const KR::AssertImpl::Report&) {});
	tabs.SelectItem (5);
	KR::AssertImpl::SetReporter (previous);
	EXPECT_EQ (tabs.GetSelectedItem (), 0);
}

TEST_F (WKTabControl, PagesGrowWithTheirTabControlAndKeepAFillingItemFilling)
{
	tabs.AppendItem ();
	TabPage page (tabs, 2, Module (), 200, Module ());
	Item browser (page, 1);
	page.AutoResizeHelper (browser);
	EXPECT_EQ (browser.GetRect (), Rect (0, 0, 300, 300));
	tabs.Resize (20, -10);
	EXPECT_EQ (page.GetSize (), Point (320, 290));
	EXPECT_EQ (browser.GetRect (), Rect (0, 0, 320, 290));
}

TEST_F (WKTabControl, APageOutlivingItsDialogIsDetached)
{
	auto owner = std::make_unique<Dialog> (Module (), 100);
	SimpleTab ownerTabs (*owner, 1);
	TabPage page (ownerTabs, 1, Module (), 200, Module ());
	// Locals die in reverse order, which would destroy the page before its dialog. The explicit
	// reset forces the opposite order.
	owner.reset ();
	EXPECT_EQ (page.GetOwnerPanel (), nullptr);
	EXPECT_EQ (page.GetTabItem (), 0);
}

}
}
