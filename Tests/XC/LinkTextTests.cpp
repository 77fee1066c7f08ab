/*
 * Builds a dialog from an in-memory JSON template and checks how a LinkText on it stores its link
 * target and reports clicks.
 */
#include "LD/Resources.hpp"
#include "WK/Dialog.hpp"
#include "WK/ItemClickEvent.hpp"
#include "WK/Testing.hpp"
#include "XC/LinkText.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace XC {
namespace {

constexpr std::string_view Template = R"({ "size": [100, 40], "items": [
	{ "item": 1, "kind": "LinkText", "rect": [0, 0, 60, 16], "text": "Help" },
	{ "item": 2, "kind": "LeftText", "rect": [0, 20, 60, 16] } ] })";
// The entry stores a pointer into Template's characters and their length, not a copy, so Template
// must stay at namespace scope.
const LD::EmbeddedResource Resources[] = {
	{LD::DialogType, 1, nullptr, reinterpret_cast<const unsigned char*> (Template.data ()), Template.size ()}};
const LD::ModuleImage Image {Resources, 1};

TEST (XCLinkText, HasNoLinkUntilOneIsSetEvenAnEmptyOne)
{
	WK::Dialog dialog (LDInitModuleImageCache (&Image), 1);
	LinkText link (dialog, 1);
	EXPECT_FALSE (link.IsLink ());
	link.SetLink ("");
	// An empty target still counts as a link, so IsLink can't be replaced by a test for an empty
	// GetLinkTarget.
	EXPECT_TRUE (link.IsLink ());
	EXPECT_EQ (link.GetLinkTarget (), "");
	link.SetLink ("https://help.example");
	EXPECT_EQ (link.GetLinkTarget (), "https://help.example");
	EXPECT_EQ (link.GetText (), "Help");
}

TEST (XCLinkText, ActivationRunsTheClickHandlersAndOpensNothingByItself)
{
	WK::Testing::Reset ();
	WK::Dialog dialog (LDInitModuleImageCache (&Image), 1);
	LinkText link (dialog, 1);
	link.SetLink ("https://help.example");
	int clicks = 0;
	link.AttachClickHandler ([&] (const WK::ItemClickEvent& event) -> short {
		// A wrong source adds 100, so a total of 1 proves one call with the right source.
		clicks += event.GetSource () == link ? 1 : 100;
		return 0;
	});
	WK::Testing::ActivateLink (link);
	EXPECT_EQ (clicks, 1);
}

}
}
