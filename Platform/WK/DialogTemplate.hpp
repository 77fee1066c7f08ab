#pragma once

#include "KR/UniString.hpp"
#include "WK/ItemRecord.hpp"
#include "WK/Point.hpp"

#include <optional>
#include <vector>

namespace WK {

// A dialog template as stored in a resource module ("DLOG" resources, JSON of our own):
// {"size": [w, h], "title": "...", "items": [{"item": 1, "kind": "Button", "rect": [l, t, w, h],
// "text", "icon", "fontStyle", "alignment", "visible", "enabled", "toolTip", "link", "tabItems",
// "value", "min", "max", "buttonType", "frameType"}, ...]}, items numbered 1..n in order.
struct DialogTemplate {
	KR::UniString title;
	Point size;
	std::vector<ItemRecord> items;
};

// The template, or none (reported) when the module lacks it or it does not parse.
std::optional<DialogTemplate> ReadDialogTemplate (long long resourceModule, short templateId);

}
