/*
 * Fakes a navigator entry and the page it creates, both writing to a journal so that tests can
 * check selection and the order of destruction. The item answers with icons and texts built from
 * its number and name, and CreateContent hands out a FakePage and keeps what it was called with.
 * Item and page hold the journal by reference, so it has to outlive both.
 */
#pragma once

#include "KR/Guid.hpp"
#include "Model/IActionItem.hpp"
#include "Model/IContentItem.hpp"
#include "Model/IContentNavigator.hpp"
#include "Model/ILogWriter.hpp"
#include "Support/Fakes/FakeActionItem.hpp"
#include "Support/Fakes/Journal.hpp"
#include "Support/Fakes/RecordingLogWriter.hpp"
#include "Support/Fakes/RecordingLoginOperations.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "WK/TabPage.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HS::Testing {

// A page that notes its destruction.
class FakePage final : public WK::TabPage {
public:
	FakePage (const ContentCreationContext& context, std::string name, Journal& journal) :
		WK::TabPage (context.TabControl (), context.TabItem (), UI::HomeScreenDialogDecorator::GetLibResModule (),
					 30003, UI::HomeScreenDialogDecorator::GetLibResModule ()),
		name (std::move (name)), journal (journal)
	{
	}
	~FakePage () override { journal.push_back ("~Page " + name); }

private:
	std::string name;
	Journal& journal;
};

class FakeContentItem final : public IContentItem {
public:
	FakeContentItem (int number, std::string name, Journal& journal) :
		number (number), name (std::move (name)), journal (journal)
	{
	}

	EntryId Id () override { return IdOf (number); }
	// The three icons differ by a fixed offset so that tests can tell them apart: number 3 gives
	// 3, 1003 and 2003.
	WK::Icon Icon () override { return WK::Icon (7, number); }
	WK::Icon SelectedIcon () override { return WK::Icon (7, 1000 + number); }
	KR::UniString Text () override { return name; }
	KR::UniString UsageId () override { return name + " Page"; }
	WK::Icon HeaderIcon () override { return WK::Icon (7, 2000 + number); }
	KR::UniString HeaderText () override { return name + " header"; }
	std::unique_ptr<WK::TabPage> CreateContent (const ContentCreationContext& context,
												IContentNavigator& contentNavigator, ILogWriter&) override
	{
		// Stored before the possible throw, so a failed creation still shows which tab item and
		// navigator were passed.
		createdOnTabItem = context.TabItem ();
		navigator = &contentNavigator;
		if (failCreation)
			throw std::runtime_error ("no page");
		return std::make_unique<FakePage> (context, name, journal);
	}
	void OnSelected () override { journal.push_back ("OnSelected " + name); }

	int number;
	std::string name;
	Journal& journal;
	short createdOnTabItem = 0;
	// Not owned, and null until CreateContent has run.
	IContentNavigator* navigator = nullptr;
	bool failCreation = false;
};

}
