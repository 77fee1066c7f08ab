/*
 * Puts a page of the About entry on the tab control of a home screen dialog and lets a test drive
 * update checks through a recording backend. The update manager comes from GetInstance and
 * outlasts a test, so SetUp installs the backend and TearDown removes it again. CreatePage has to
 * run before the helpers that read items, because they dereference the page.
 */
#pragma once

#include "PQUpdate/RecordingUpdateBackend.hpp"

#include "ContentEntries/AboutEntry.hpp"
#include "KR/Assert.hpp"
#include "KRUtils/BrowserTesting.hpp"
#include "LD/Resources.hpp"
#include "PQUpdate/CachedUpdateCheckResult.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "PQUpdateUI/Testing.hpp"
#include "PQUpdateUI/UpdateDialogs.hpp"
#include "Support/Fakes/RecordingLogWriter.hpp"
#include "Support/Fakes/RecordingNavigator.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "WK/Button.hpp"
#include "WK/Dialog.hpp"
#include "WK/IconItem.hpp"
#include "WK/LeftText.hpp"
#include "WK/RightText.hpp"
#include "WK/SimpleTab.hpp"
#include "WK/Testing.hpp"
#include "XC/LinkText.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace AboutTesting {

using State = PQUpdate::UpdateManager::LatestPQUpdateState;

// The About entry in the module's home screen dialog, over a recording update backend, with the
// assertion reports collected.
class AboutTest : public testing::Test {
protected:
	AboutTest () :
		dialog (HS::UI::HomeScreenDialogDecorator::GetLibResModule (), HS::UI::HomeScreenDialogDecorator::GetResId ()),
		tabControl (dialog, 1)
	{
	}

	void SetUp () override
	{
		// The reporter captures this fixture, so it must not stay installed after it; the earlier
		// one is kept for TearDown to put back.
		previousReporter = KR::AssertImpl::SetReporter (
			[this] (const KR::AssertImpl::Report& report) { reports.push_back (report.text); });
		InstallBackend ();
		WK::Testing::Reset ();
		KRUtils::Testing::Reset ();
		PQUpdateUI::Testing::Reset ();
	}

	void TearDown () override
	{
		// The page goes first, while the backend and the collecting reporter are still in place.
		page.reset ();
		manager.SetBackend (nullptr);
		PQUpdateUI::SetInstallUpdateDialog ({});
		KR::AssertImpl::SetReporter (previousReporter);
	}

	void InstallBackend ()
	{
		auto owned = std::make_unique<PQUpdateTesting::RecordingUpdateBackend> ();
		// The plain pointer is taken before the move empties owned; from then on it must not be
		// used once the backend is replaced.
		backend = owned.get ();
		manager.SetBackend (std::move (owned));
	}

	WK::TabPage& CreatePage ()
	{
		// Tab items count from 1, so after appending the count is the number of the new, last
		// item.
		tabControl.AppendItem ();
		page = entry.CreateContent (HS::ContentCreationContext (tabControl, tabControl.GetItemCount ()), navigator,
									logWriter);
		return *page;
	}

	// A selection of the entry and the check it started, finished with the result.
	void SelectAndFind (std::unique_ptr<PQUpdate::UpdateCheckResult> result)
	{
		entry.OnSelected ();
		manager.ReportCheckFinished (std::move (result));
	}

	static KR::UniString S (int list, int index)
	{
		return LDGetIndString (list, index, HS::UI::HomeScreenDialogDecorator::GetLibResModule (), 0);
	}
	int IconOf (short number) const { return WK::IconItem (*page, number).GetIcon ().Id (); }
	// The text of a template item of template 30002, read through a binding of its kind.
	KR::UniString TextOf (short number) const
	{
		// Numbers without a case are read as left-aligned text; an item of another kind needs a
		// case of its own.
		switch (number) {
			case 9:
			case 27: return XC::LinkText (*page, number).GetText ();
			case 12: return WK::RightText (*page, number).GetText ();
			case 14:
			case 15:
			case 16:
			case 22: return WK::Button (*page, number).GetText ();
			default: return WK::LeftText (*page, number).GetText ();
		}
	}
	std::vector<short> VisibleItems () const
	{
		std::vector<short> visible;
		for (short i = 1; i <= page->GetItemCount (); ++i)
			if (page->GetItem (i) != nullptr && page->GetItem (i)->IsVisible ())
				visible.push_back (i);
		return visible;
	}

	PQUpdate::UpdateManager& manager = PQUpdate::UpdateManager::GetInstance ();
	PQUpdateTesting::RecordingUpdateBackend* backend = nullptr;
	// Members end from the bottom up: the page goes before the tab control and dialog it is shown
	// on, and before the entry that made it.
	HS::AboutEntry entry;
	HS::Testing::RecordingNavigator navigator;
	HS::Testing::RecordingLogWriter logWriter;
	WK::Dialog dialog;
	WK::SimpleTab tabControl;
	std::unique_ptr<WK::TabPage> page;
	std::vector<std::string> reports;
	KR::AssertImpl::Reporter previousReporter;
};

}
