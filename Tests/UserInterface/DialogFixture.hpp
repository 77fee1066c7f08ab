/*
 * Sets up a home screen dialog over fake items. A test fills groups with AddContent and AddAction,
 * calls Open, and then reads the bar, clicks buttons or looks into the journal. Items can also be
 * added after Open; they go into the same registry the open dialog watches, so it rebuilds itself.
 * Everything the fakes refer to is a member of the fixture.
 */
#pragma once

#include "DialogFakes.hpp"

#include "KR/Assert.hpp"
#include "KRUtils/BrowserTesting.hpp"
#include "Model/ContentGroup.hpp"
#include "Model/HomeScreen.hpp"
#include "UserInterface/HomeScreenDialogContext.hpp"
#include "WK/Button.hpp"
#include "WK/Dialog.hpp"
#include "WK/Testing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HS::Testing {

// A home screen dialog from the module's own template 30000 over a model of fake items, with
// recording log writer and login operations, and the assertion reports collected.
class DialogTest : public ::testing::Test {
protected:
	static long long Module () { return UI::HomeScreenDialogDecorator::GetLibResModule (); }

	void SetUp () override
	{
		// The callback holds `this`, so TearDown has to put the previous reporter back before the
		// fixture is destroyed.
		previousReporter = KR::AssertImpl::SetReporter (
			[this] (const KR::AssertImpl::Report& report) { reports.push_back (report.text); });
		WK::Testing::Reset ();
		KRUtils::Testing::Reset ();
	}

	void TearDown () override
	{
		// Goes first, so that assertions raised during its destruction are still collected.
		decorator.reset ();
		KR::AssertImpl::SetReporter (previousReporter);
	}

	// The offset keeps group ids apart from item ids: group 2 gets the id of number 902.
	static GroupId GroupIdOf (int number) { return GroupId (IdOf (900 + number).GetValue ()); }

	// Creates the group on first use, so a call on its own is enough to add an empty group.
	ContentGroup& Group (int number)
	{
		ContentRegistry& registry = homeScreen.ContentRegistry ();
		if (!registry.HasGroup (GroupIdOf (number)))
			registry.AddGroup (std::make_unique<ContentGroup> (GroupIdOf (number)));
		return registry.GetGroup (GroupIdOf (number));
	}

	// The registry takes ownership; the returned reference is good for as long as the item stays
	// in its group.
	FakeContentItem& AddContent (int group, int number, const std::string& name)
	{
		auto item = std::make_unique<FakeContentItem> (number, name, journal);
		FakeContentItem& added = *item;
		Group (group).AddItem (std::move (item));
		return added;
	}

	FakeActionItem& AddAction (int group, int number, const std::string& name)
	{
		auto item = std::make_unique<FakeActionItem> (number, name, journal);
		FakeActionItem& added = *item;
		Group (group).AddItem (std::move (item));
		return added;
	}

	// If the constructor throws, `decorator` stays as it was, which is null in a new test.
	void Open (const EntryId& startingPage)
	{
		UI::HomeScreenDialogContext context (dialog, homeScreen, startingPage);
		decorator = std::make_unique<UI::HomeScreenDialogDecorator> (
			context, std::make_unique<RecordingLoginOperations> (journal, login),
			std::make_unique<RecordingLogWriter> (journal));
	}

	// The run-time items of the bar (buttons and lines), top to bottom.
	std::vector<short> BarItems () const
	{
		std::vector<short> result;
		for (short index : dialog.GetItemNumbers ()) {
			// Numbers 1 to 9 belong to the dialog's template; the items made at run time come
			// after them.
			if (index > 9)
				result.push_back (index);
		}
		return result;
	}

	// The first button with this text is taken, so item names have to be unique within a test.
	// Without a match the test is marked as failed and 0 is returned.
	short ButtonIndexOf (const std::string& text) const
	{
		for (short index : BarItems ()) {
			const WK::ItemRecord* record = dialog.FindRecord (index);
			if (record->kind == WK::ItemKind::Button && record->text == text.c_str ())
				return index;
		}
		ADD_FAILURE () << "no button " << text;
		return 0;
	}

	void ClickButton (const std::string& text)
	{
		WK::Button button (dialog, ButtonIndexOf (text));
		WK::Testing::Click (button);
	}

	short FontStyleOf (const std::string& text) const { return dialog.FindRecord (ButtonIndexOf (text))->fontStyle; }

	// Empties the journal without replacing the object the fakes refer to, so the next expectation
	// sees only what happens from here on.
	std::vector<std::string> TakeJournal () { return std::exchange (journal, {}); }

	// Members are destroyed from the last to the first, so the journal, declared before everything
	// that refers to it, is the last to go.
	Journal journal;
	LoginState login;
	std::vector<std::string> reports;
	KR::AssertImpl::Reporter previousReporter;
	HomeScreen homeScreen;
	WK::Dialog dialog {Module (), UI::HomeScreenDialogDecorator::GetResId ()};
	std::unique_ptr<UI::HomeScreenDialogDecorator> decorator;
};

}
