/*
 * Serves dialog templates from memory, so the tab tests need no resource file. The JSON texts
 * become entries of a resource table, the table becomes a module image, and the handle made from
 * that image is what dialogs and pages take along with a template number.
 */
#pragma once

#include "LD/Resources.hpp"

#include <string_view>

namespace WK::TestSupport {

// A resource module of in-memory dialog templates: 100 a dialog with a tab control and texts,
// 200 a page with one browser item, 300 a template that does not parse.
inline constexpr std::string_view DialogJson = R"({
	"title": "Test", "size": [400, 300],
	"items": [
		{ "item": 1, "kind": "SimpleTab", "rect": [100, 0, 300, 300], "tabItems": 1 },
		{ "item": 2, "kind": "Button", "rect": [0, 0, 80, 20], "text": "OK", "toolTip": "Press" },
		{ "item": 3, "kind": "LeftText", "rect": [0, 30, 80, 16], "text": "Hello", "fontStyle": 16 },
		{ "item": 4, "kind": "LinkText", "rect": [0, 50, 80, 16], "text": "Link", "link": "https://a.example" },
		{ "item": 5, "kind": "ProgressBar", "rect": [0, 70, 80, 8], "visible": false },
		{ "item": 6, "kind": "IconItem", "rect": [0, 90, 20, 20], "icon": 5 }
	]
})";
inline constexpr std::string_view PageJson = R"({
	"size": [10, 10], "items": [ { "item": 1, "kind": "Browser", "rect": [0, 0, 10, 10] } ] })";
// Well-formed JSON, but with no size for the page and no rect for the button.
inline constexpr std::string_view BrokenJson = R"({ "items": [ { "item": 2, "kind": "Button" } ] })";

// The entries point into the string constants above without copying; both have static storage, so
// the pointers stay valid.
inline const LD::EmbeddedResource Resources[] = {
	{LD::DialogType, 100, nullptr, reinterpret_cast<const unsigned char*> (DialogJson.data ()), DialogJson.size ()},
	{LD::DialogType, 200, nullptr, reinterpret_cast<const unsigned char*> (PageJson.data ()), PageJson.size ()},
	{LD::DialogType, 300, nullptr, reinterpret_cast<const unsigned char*> (BrokenJson.data ()), BrokenJson.size ()},
};
// The count has to match the number of table entries.
inline const LD::ModuleImage Image {Resources, 3};

inline long long Module ()
{
	// The local static registers the image on the first call; later calls return the same handle.
	static const long long handle = LDInitModuleImageCache (&Image);
	return handle;
}

}
