// The GTK presenter: the model's records mirrored into widgets, user actions back into the model.
#include "IntegrationEnvironment.hpp"
#include "KR/GLibHandles.hpp"
#include "LD/Resources.hpp"
#include "ModuleResources.hpp"
#include "Runner/Input.hpp"
#include "WK/Button.hpp"
#include "WK/Dialog.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"
#include "WK/HeadlessMetrics.hpp"
#include "WK/ItemClickEvent.hpp"
#include "WK/LeftText.hpp"
#include "WK/ProgressBar.hpp"
#include "XC/LinkText.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Rectangles are given as left, top, width and height. Items 1 to 4 are taken here, so the first
// item added at run time gets index 5, and item 3 starts hidden for the test that shows it.
constexpr std::string_view DialogJson = R"({
	"title": "Presenter", "size": [400, 300],
	"items": [
		{ "item": 1, "kind": "LeftText", "rect": [10, 10, 200, 20], "text": "Plain text" },
		{ "item": 2, "kind": "LinkText", "rect": [10, 40, 200, 20], "text": "A link", "link": "https://a.example" },
		{ "item": 3, "kind": "ProgressBar", "rect": [10, 70, 200, 8], "visible": false },
		{ "item": 4, "kind": "IconItem", "rect": [10, 90, 32, 32] }
	] })";

// The id 100 is the one the fixture's dialog asks for. The entry points into the text above
// without copying it, so that text must stay in place while the image is in use.
const LD::EmbeddedResource Resources[] = {
	{LD::DialogType, 100, nullptr, reinterpret_cast<const unsigned char*> (DialogJson.data ()), DialogJson.size ()},
};
const LD::ModuleImage Image {Resources, 1};

long long Module ()
{
	// A static local registers the image once, on first use, and gives later calls the same
	// handle.
	static const long long handle = LDInitModuleImageCache (&Image);
	return handle;
}

// Each test gets a new dialog from the resource, while the presenter belongs to the shared
// desktop. SetUp presents the dialog, so changes a test makes afterwards must reach widgets that
// already exist.
class Presenter : public testing::Test {
protected:
	void SetUp () override { presenter.Present (dialog); }

	GtkWidget* Content (short index) const { return presenter.GetItemContentWidget (dialog, index); }

	WK::Gtk::GtkPresenter& presenter = Desktop ().GetBackend ().GetPresenter ();
	WK::Dialog dialog {Module (), 100};
};

TEST_F (Presenter, MirrorsRecordsIntoWidgets)
{
	WK::LeftText text (dialog, 1);
	text.SetText ("Changed");
	text.SetFontStyle (WK::ItemFontProperty::BoldStyle);
	text.Move (5, 5);
	EXPECT_STREQ (gtk_label_get_text (GTK_LABEL (Content (1))), "Changed");
	int x = 0;
	int y = 0;
	gtk_container_child_get (GTK_CONTAINER (presenter.GetPanelWidget (dialog)), presenter.GetItemWidget (dialog, 1),
							 "x", &x, "y", &y, nullptr);
	// Move is relative: the item starts at 10, 10 and is shifted by 5, 5, which gives 15, 15.
	EXPECT_EQ (x, 15);
	EXPECT_EQ (y, 15);

	WK::ProgressBar progress (dialog, 3);
	EXPECT_FALSE (gtk_widget_get_visible (presenter.GetItemWidget (dialog, 3)));
	progress.SetValue (25);
	progress.Show ();
	EXPECT_TRUE (gtk_widget_get_visible (presenter.GetItemWidget (dialog, 3)));
	// The model's value of 25 counts out of 100, and GTK wants a fraction from 0 to 1, hence 0.25.
	EXPECT_DOUBLE_EQ (gtk_progress_bar_get_fraction (GTK_PROGRESS_BAR (Content (3))), 0.25);

	{
		// The inner block ends the button's life before the check that follows it, which looks for
		// a widget at index 5.
		WK::Button button (dialog, WK::Rect (10, 130, 120, 28));
		short index = button.GetIndex ();
		button.SetText ("Run");
		button.SetIcon (WK::Icon (HS::LibResModule (), 32010));
		button.Show ();
		ASSERT_NE (presenter.GetItemWidget (dialog, index), nullptr);
		EXPECT_TRUE (GTK_IS_BUTTON (Content (index)));
		// The icon shows at the screen's scale from the module's PNG pair.
		KR::GLibHandle<GList, g_list_free> children (
			gtk_container_get_children (GTK_CONTAINER (gtk_bin_get_child (GTK_BIN (Content (index))))));
		// The handle frees the list returned by GTK but not the widgets in it. The first child of
		// the button's box is the picture; a surface, unlike a plain pixbuf, can carry the
		// screen's scale.
		ASSERT_TRUE (children);
		EXPECT_EQ (gtk_image_get_storage_type (GTK_IMAGE (children->data)), GTK_IMAGE_SURFACE);
	}
	// A run-time item takes its widget with it.
	EXPECT_EQ (presenter.GetItemWidget (dialog, 5), nullptr);
}

TEST_F (Presenter, ClicksAndLinkActivationsEnterTheModel)
{
	int clicks = 0;
	WK::Button button (dialog, WK::Rect (10, 130, 120, 28));
	button.AttachClickHandler ([&] (const WK::ItemClickEvent&) { return short (++clicks); });
	button.SetText ("Press");
	button.Show ();
	// Lets the main loop lay out and map the new button, since a pointer click needs a place on
	// screen to land.
	HS::Integration::RunFor (std::chrono::milliseconds (100));
	HS::Integration::Click (Content (button.GetIndex ()));
	EXPECT_EQ (clicks, 1);

	XC::LinkText link (dialog, 2);
	int activations = 0;
	link.AttachClickHandler ([&] (const WK::ItemClickEvent&) { return short (++activations); });
	// A real link button: it reports the activation and opens nothing itself.
	ASSERT_TRUE (GTK_IS_LINK_BUTTON (Content (2)));
	// Emits the click directly, without a pointer event, so this part tests the path from the
	// widget's signal to the model's handler.
	gtk_button_clicked (GTK_BUTTON (Content (2)));
	EXPECT_EQ (activations, 1);
}

TEST_F (Presenter, ContentSizeIsMeasuredWithPango)
{
	WK::LeftText text (dialog, 1);
	// Both texts have four letters, so a metric that went by their number could not tell them
	// apart.
	text.SetText ("iiii");
	short narrow = text.GetContentSize ().GetX ();
	text.SetText ("WWWW");
	short wide = text.GetContentSize ().GetX ();
	EXPECT_GT (wide, narrow) << "a fixed metric would make them equal";
	text.SetFontStyle (WK::ItemFontProperty::BoldStyle);
	// Bold may come out as wide as regular in some fonts, so equality is accepted.
	EXPECT_GE (text.GetContentSize ().GetX (), wide);
	EXPECT_GT (text.GetContentSize ().GetY (), 0);

	WK::Button button (dialog, WK::Rect (10, 130, 400, 28));
	button.SetText ("WWWW");
	EXPECT_GT (button.GetContentSize ().GetX (), wide) << "a button adds its frame";
	// The button was made 400 wide, so a smaller result shows that the text was measured.
	EXPECT_LT (button.GetContentSize ().GetX (), 400) << "the natural size, not the rectangle";
}

}
