#pragma once

#include "WK/BrowserBase.hpp"
#include "WK/Item.hpp"

namespace WK {

// The browser control of a panel item. Like every item binding it refers to the record, and all
// bindings of one record share the record's engine, made on first use by the engine factory.
// On a hidden tab page its load waits for its turn (TabLoadOrder).
class Browser final : public Item, public BrowserBase {
public:
	Browser (const Panel& panel, short index);
	~Browser () override;

private:
	void RequestLoad (const KR::UniString& url) override;
};

}
