/*
 * Exercises panels and their items without a screen, using dialog templates from a test module.
 * Item objects are bindings to numbered records held by the panel: several may share one record,
 * and an item created at run time takes its record away when it goes. Events are triggered through
 * Testing or directly on the panel, while handlers, observers and a presenter note what reaches
 * them. Many tests destroy one side in the middle of an event or before the other side, because
 * that is where the lifetimes are delicate.
 */
#include "TestModule.hpp"

#include "KR/Assert.hpp"
#include "WK/Button.hpp"
#include "WK/ButtonItemObserver.hpp"
#include "WK/CompoundItemObserver.hpp"
#include "WK/Dialog.hpp"
#include "WK/HelpEventArg.hpp"
#include "WK/IconItem.hpp"
#include "WK/ItemClickEvent.hpp"
#include "WK/LeftText.hpp"
#include "WK/PanelObserver.hpp"
#include "WK/Presenter.hpp"
#include "WK/ProgressBar.hpp"
#include "WK/Separator.hpp"
#include "WK/Testing.hpp"
#include "XC/LinkText.hpp"
#include "XC/LinkTextObserver.hpp"

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace WK {
namespace {

using ::testing::ElementsAre;
using TestSupport::Module;

class WKPanel : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The dialog member is constructed before SetUp runs, so only reports from the test body
		// land in the vector, not those from loading template 100.
		previous =
			KR::AssertImpl::SetReporter ([this] (const KR::AssertImpl::Report& r) { reports.push_back (r.text); });
		Testing::Reset ();
	}
	// The reporter captures the fixture, so the previous one must be back before the fixture is
	// destroyed.
	void TearDown () override { KR::AssertImpl::SetReporter (previous); }

	std::vector<std::string> reports;
	KR::AssertImpl::Reporter previous;
	Dialog dialog {Module (), 100};
};

TEST_F (WKPanel, TheTemplateGivesNumberedRecords)
{
	EXPECT_EQ (dialog.GetTitle (), "Test");
	EXPECT_EQ (dialog.GetSize (), Point (400, 300));
	EXPECT_EQ (dialog.GetItemCount (), 6);
	Button ok (dialog, 2);
	EXPECT_EQ (ok.GetText (), "OK");
	EXPECT_EQ (ok.GetRect (), Rect (0, 0, 80, 20));
	EXPECT_EQ (LeftText (dialog, 3).GetFontStyle (), 16);
	EXPECT_FALSE (ProgressBar (dialog, 5).IsVisible ());
	EXPECT_EQ (IconItem (dialog, 6).GetIcon (), Icon (Module (), 5));
	EXPECT_EQ (XC::LinkText (dialog, 4).GetLinkTarget (), "https://a.example");
	EXPECT_TRUE (reports.empty ());
}

TEST_F (WKPanel, ABrokenOrMissingTemplateGivesAnEmptyPanelAndAWarning)
{
	// Both constructors succeed and leave a usable panel without items; each adds one report.
	Dialog broken (Module (), 300);
	Dialog missing (Module (), 999);
	EXPECT_EQ (broken.GetItemCount (), 0);
	EXPECT_EQ (missing.GetItemCount (), 0);
	EXPECT_EQ (reports.size (), 2u);
	EXPECT_EQ (broken.GetItem (1), nullptr);
}

TEST_F (WKPanel, ABindingOfTheWrongKindIsReported)
{
	// Record 3 is a left text and there is no record 42; each of the two bindings gives one report
	// and neither throws.
	Button notAButton (dialog, 3);
	Button none (dialog, 42);
	EXPECT_EQ (reports.size (), 2u);
	EXPECT_FALSE (none.Exists ());
	// A binding without a record ignores what is set and reads as empty, so callers need not check
	// Exists before every call.
	none.SetText ("ignored");
	EXPECT_EQ (none.GetText (), "");
}

TEST_F (WKPanel, BindingsOfOneRecordShareItAndCompareEqual)
{
	Button a (dialog, 2);
	Button b (dialog, 2);
	a.SetText ("Go");
	EXPECT_EQ (b.GetText (), "Go");
	// Equality asks whether two items stand for the same record, not whether they are the same
	// object or the same class.
	EXPECT_TRUE (a == b);
	EXPECT_FALSE (a == *dialog.GetItem (3));
	EXPECT_TRUE (*dialog.GetItem (2) == a);
}

TEST_F (WKPanel, MovesAndResizesTakeDifferences)
{
	LeftText text (dialog, 3);
	// The arguments are added to what is there. The differences sum to +4, -2, +8 and +2, which
	// takes the template's (0, 30, 80, 16) to (4, 28, 88, 18).
	text.Move (5, -3);
	text.Resize (10, 2);
	text.MoveAndResize (-1, 1, -2, 0);
	EXPECT_EQ (text.GetRect (), Rect (4, 28, 88, 18));
}

TEST_F (WKPanel, RunTimeItemsTakeTheNextNumberAndGoWithTheirObject)
{
	// A constructor that takes a rectangle creates a new record, numbered after the six of the
	// template; one that takes a number only binds to an existing record.
	auto button = std::make_unique<Button> (dialog, Rect (0, 200, 150, 30), 0, 16);
	EXPECT_EQ (button->GetIndex (), 7);
	EXPECT_FALSE (button->IsVisible ()) << "hidden until shown";
	{
		Separator line (dialog, Rect (10, 230, 130, 3));
		EXPECT_EQ (line.GetIndex (), 8);
		// This second object for record 7 does not own it. When the block ends the separator's
		// record goes, but 7 stays, so the count falls from 8 to 7.
		Button binding (dialog, 7);
		EXPECT_TRUE (binding == *button);
	}
	EXPECT_EQ (dialog.GetItemCount (), 7);
	button.reset ();
	EXPECT_EQ (dialog.FindRecord (7), nullptr);
	EXPECT_EQ (dialog.GetItemCount (), 6);
}

TEST_F (WKPanel, ContentSizeUsesTheHeadlessTextMetric)
{
	EXPECT_EQ (LeftText (dialog, 3).GetContentSize (), Point (35, 16));
	EXPECT_EQ (IconItem (dialog, 6).GetContentSize (), Point (20, 20));
}

TEST_F (WKPanel, ClickHandlersRunInOrderAndGoWithTheirBinding)
{
	std::vector<std::string> calls;
	Button first (dialog, 2);
	first.AttachClickHandler ([&] (const ItemClickEvent& event) -> short {
		calls.push_back ("first " + std::to_string (event.GetSource ().GetIndex ()));
		return 0;
	});
	{
		Button second (dialog, 2);
		// The handler is attached through a second binding but belongs to the same record, so a
		// click on first runs both, in the order they were attached. It goes when second goes, and
		// the later click runs only the first.
		second.AttachClickHandler ([&] (const ItemClickEvent&) -> short {
			calls.push_back ("second");
			return 0;
		});
		Testing::Click (first);
	}
	Testing::Click (first);
	EXPECT_THAT (calls, ElementsAre ("first 2", "second", "first 2"));
}

TEST_F (WKPanel, AHandlerThatDestroysItsItemStopsTheDispatch)
{
	auto button = std::make_unique<Button> (dialog, Rect (0, 200, 10, 10));
	button->Show ();
	int later = 0;
	button->AttachClickHandler ([&] (const ItemClickEvent&) -> short {
		// Destroys the item, its record and the owner of this very handler while the handler is
		// running. The dispatch must notice and not go on to the next handler.
		button.reset ();
		return 0;
	});
	// Binds to the same record, so its handler stands second in line; the click goes through it
	// because it outlives the button.
	Button other (dialog, button->GetIndex ());
	other.AttachClickHandler ([&] (const ItemClickEvent&) -> short { return short (++later); });
	Testing::Click (other);
	EXPECT_EQ (button, nullptr);
	EXPECT_EQ (later, 0);
}

TEST_F (WKPanel, HiddenOrDisabledItemsCannotBeClicked)
{
	// Item 5 is invisible in the template. The simulated click throws instead of doing nothing, so
	// a test cannot click in vain unnoticed.
	EXPECT_THROW (Testing::Click (ProgressBar (dialog, 5)), std::logic_error);
	Button ok (dialog, 2);
	ok.SetEnabled (false);
	EXPECT_THROW (Testing::Click (ok), std::logic_error);
}

TEST_F (WKPanel, ToolTipsStartWithTheItemsTextAndHandlersMayReplaceIt)
{
	Button ok (dialog, 2);
	EXPECT_EQ (Testing::RequestToolTip (ok), "Press");
	// The handler finds the item's own text already in the argument and may build on it.
	ok.AttachToolTipHandler ([] (HelpEventArg& arg) -> short {
		arg.SetToolTipText (arg.GetToolTipText () + " here");
		return 1;
	});
	EXPECT_EQ (Testing::RequestToolTip (ok), "Press here");
}

// Hears buttons and links through one object; each override notes the number or target, so the
// order across both kinds can be compared.
struct Observer final : CompoundItemObserver, ButtonItemObserver, XC::LinkTextObserver {
	void ButtonClicked (const ButtonClickEvent& event) override
	{
		seen.push_back ("button " + std::to_string (event.GetSource ().GetIndex ()));
	}
	void LinkTextActivated (const XC::LinkTextActivationEvent& event) override
	{
		seen.push_back ("link " + event.GetSource ().GetLinkTarget ().ToUtf8 ());
	}
	std::vector<std::string> seen;
};

TEST_F (WKPanel, CompoundObserversHearButtonsAndLinksUntilEitherSideGoes)
{
	auto observer = std::make_unique<Observer> ();
	// Attached before runTime exists: items created later are covered as well, which is why
	// "button 7" is expected.
	observer->AttachToAllItems (dialog);
	Button runTime (dialog, Rect (0, 0, 5, 5));
	runTime.Show ();
	Testing::Click (Button (dialog, 2));
	Testing::ActivateLink (XC::LinkText (dialog, 4));
	Testing::Click (runTime);
	// The observer has no interface for texts, so this click must leave no entry.
	Testing::Click (LeftText (dialog, 3));
	EXPECT_THAT (observer->seen, ElementsAre ("button 2", "link https://a.example", "button 7"));
	// The observer goes first here; the following click must not reach the destroyed object.
	observer.reset ();
	Testing::Click (Button (dialog, 2));

	auto outlived = std::make_unique<Dialog> (Module (), 100);
	Observer survivor;
	survivor.AttachToAllItems (*outlived);
	// The other order: the panel goes first, and the observer's destructor must cope with items
	// that no longer exist.
	outlived.reset ();
}

struct ResizeObserver final : PanelObserver {
	void PanelResized (const PanelResizeEvent& event) override
	{
		growth.emplace_back (event.GetHorizontalChange (), event.GetVerticalChange ());
	}
	std::vector<std::pair<short, short>> growth;
};

TEST_F (WKPanel, ResizingTellsObserversAndTheEvent)
{
	ResizeObserver observer;
	dialog.Attach (observer);
	KR::EventReceiver receiver;
	std::vector<short> heard;
	dialog.resizeEvent.Attach (receiver,
							   [&] (const PanelResizeEvent& event) { heard.push_back (event.GetVerticalChange ()); });
	// The change is given as differences, so 400 by 300 becomes 430 by 280. The observer and the
	// event both receive the differences, not the new size.
	Testing::ResizeDialog (dialog, 30, -20);
	EXPECT_EQ (dialog.GetSize (), Point (430, 280));
	EXPECT_THAT (observer.growth, ElementsAre (std::pair<short, short> (30, -20)));
	EXPECT_THAT (heard, ElementsAre (-20));
}

// Each observer may, on its turn, detach another, destroy another or destroy the panel.
struct MeddlingObserver final : CompoundItemObserver, ButtonItemObserver, PanelObserver {
	void ButtonClicked (const ButtonClickEvent&) override { Meddle (); }
	void PanelRedrawn () override { Meddle (); }
	// Clicks and redraws both end here, so the same steps can be tried on the walk over an item's
	// observers and on the walk over the panel's. The log must be set before the first event; the
	// action may stay empty.
	void Meddle ()
	{
		log->push_back (name);
		if (action)
			action ();
	}
	std::string name;
	std::vector<std::string>* log = nullptr;
	std::function<void ()> action;
};

TEST_F (WKPanel, ObserversThatDetachOrDestroyDuringAWalkStopOnlyWhatTheyEnd)
{
	enum class Step {
		DetachNext,
		DestroyNext,
		DestroyPanel,
		AttachNew
	};
	struct Case {
		Step step;
		std::vector<std::string> heard;
	};
	// The names expected when "a" acts first. An observer that was detached or destroyed is
	// skipped and the walk goes on to "c"; destroying the panel ends the walk; one added during
	// the walk is not called in it, so "late" appears nowhere.
	const Case cases[] = {
		{Step::DetachNext, {"a", "c"}},
		{Step::DestroyNext, {"a", "c"}},
		{Step::DestroyPanel, {"a"}},
		{Step::AttachNew, {"a", "b", "c"}},
	};
	for (bool byClick : {true, false}) {
		for (const Case& c : cases) {
			// The trace number gives the step, plus 10 for the redraw walk: 12 is DestroyPanel
			// during a redraw.
			SCOPED_TRACE (static_cast<int> (c.step) + (byClick ? 0 : 10));
			auto panel = std::make_unique<Dialog> (Module (), 100);
			std::vector<std::string> heard;
			std::unique_ptr<MeddlingObserver> observers[3];
			auto late = std::make_unique<MeddlingObserver> ();
			late->name = "late";
			late->log = &heard;
			for (int i = 0; i < 3; ++i) {
				observers[i] = std::make_unique<MeddlingObserver> ();
				observers[i]->name = std::string (1, char ('a' + i));
				observers[i]->log = &heard;
				observers[i]->AttachToAllItems (*panel);
				// Attaches the panel side separately from the item side; the cast picks the
				// PanelObserver base of the object.
				panel->Attach (static_cast<PanelObserver&> (*observers[i]));
			}
			observers[0]->action = [&] {
				switch (c.step) {
					case Step::DetachNext:
						observers[1]->DetachFromAllItems (*panel);
						panel->Detach (static_cast<PanelObserver&> (*observers[1]));
						break;
					case Step::DestroyNext: observers[1].reset (); break;
					case Step::DestroyPanel: panel.reset (); break;
					case Step::AttachNew:
						late->AttachToAllItems (*panel);
						panel->Attach (static_cast<PanelObserver&> (*late));
						break;
				}
				// Makes the action run only once. It has to stay the last statement, because it
				// destroys the lambda that is running and with it the captured references.
				observers[0]->action = nullptr;
			};
			if (byClick)
				panel->ItemClicked (2);
			else
				panel->RedrawItems ();
			EXPECT_EQ (heard, c.heard);
		}
	}
}

// Logs every change to a panel or record, and answers questions with fixed values that the tests
// can recognise.
class RecordingPresenter final : public Presenter {
public:
	void PanelCreated (Panel&) override { log.push_back ("panel created"); }
	void PanelChanged (Panel&) override { log.push_back ("panel changed"); }
	void PanelDestroyed (Panel&) override { log.push_back ("panel destroyed"); }
	void ItemCreated (Panel&, short i) override { log.push_back ("created " + std::to_string (i)); }
	void ItemChanged (Panel&, short i) override { log.push_back ("changed " + std::to_string (i)); }
	void ItemDestroyed (Panel&, short i) override { log.push_back ("destroyed " + std::to_string (i)); }
	std::optional<short> DisplayContextMenu (const ContextMenu&, const NativePoint&) override { return 1; }
	NativePoint GetMousePosition () override { return {}; }
	std::optional<Point> MeasureContent (const Panel&, short) override { return Point (99, 9); }
	std::vector<std::string> log;
};

TEST_F (WKPanel, APresenterHearsEveryRecordChangeAndBatchesMoves)
{
	RecordingPresenter presenter;
	// The presenter is a global pointer to a local object, so it is set back to null before the
	// object ends. The dialog was there earlier, which is why the log holds no "panel created".
	SetPresenter (&presenter);
	{
		Button button (dialog, Rect (0, 0, 5, 5));
		LeftText text (dialog, 3);
		text.SetText ("Changed");
		// Between Begin and End the changes are collected: the move and resize of item 3 and the
		// move of item 7 give one entry each. The "changed 3" before them comes from SetText.
		dialog.BeginMoveResizeItems ();
		text.Move (1, 1);
		text.Resize (1, 1);
		button.Move (1, 0);
		dialog.EndMoveResizeItems ();
		// With a presenter set, its MeasureContent answers instead of the headless text metric.
		EXPECT_EQ (text.GetContentSize (), Point (99, 9));
	}
	SetPresenter (nullptr);
	EXPECT_THAT (presenter.log, ElementsAre ("created 7", "changed 3", "changed 3", "changed 7", "destroyed 7"));
}

}
}
