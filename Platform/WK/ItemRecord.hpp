#pragma once

#include "KR/Types.hpp"
#include "KR/UniString.hpp"
#include "WK/Icon.hpp"
#include "WK/ItemKind.hpp"
#include "WK/Rect.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace WK {

class BrowserEngine;
class HelpEventArg;
class ItemClickEvent;
class TabPage;

using ClickHandler = std::function<short (const ItemClickEvent&)>;
using ToolTipHandler = std::function<short (HelpEventArg&)>;

// A handler together with the binding that attached it; the binding's destruction removes it.
template <class Handler> struct HandlerEntry {
	// Spelt out for compilers without parenthesised aggregate initialisation (clang 14, which
	// builds the fuzz targets).
	HandlerEntry (const void* owner, Handler handler) : owner (owner), handler (std::move (handler)) {}

	const void* owner;
	Handler handler;
	bool active = true;
};

template <class Handler> using HandlerList = std::vector<std::shared_ptr<HandlerEntry<Handler>>>;

// A tab item's identity, unique in the process.
unsigned long long NewTabItemSerial ();

// One tab item of a tab control and the page shown on it, if any.
struct TabItemState {
	unsigned long long serial;
	TabPage* page = nullptr;
};

// The state of one panel item: the single source of truth that bindings change and a
// presenter mirrors.
struct ItemRecord {
	ItemKind kind = ItemKind::LeftText;
	// Tells a record from a later one that took over its number.
	unsigned long long serial = 0;
	bool createdAtRunTime = false;

	Rect rect;
	bool visible = true;
	bool enabled = true;
	KR::UniString text;
	Icon icon;
	short fontStyle = 0;
	short alignment = 0;
	short buttonType = 0;
	short frameType = 0;
	// A button that stands for a choice (the current page, say) is checked or not; a plain
	// push button has no such state.
	std::optional<bool> checked;
	KR::Int32 value = 0;
	KR::Int32 minValue = 0;
	KR::Int32 maxValue = 100;
	std::optional<KR::UniString> linkTarget;
	KR::UniString toolTip;
	// Kept filling its panel when the panel changes size.
	bool fillsPanel = false;

	// The engine of a browser control, shared by every binding of the record.
	std::shared_ptr<BrowserEngine> browserEngine;
	// The Content-Security-Policy the engine gives every document of the control (empty for
	// none); named by the first binding, before the engine is made.
	std::string contentSecurityPolicy;

	std::vector<TabItemState> tabItems;
	short selectedTabItem = 0;

	HandlerList<ClickHandler> clickHandlers;
	HandlerList<ToolTipHandler> toolTipHandlers;
};

}
