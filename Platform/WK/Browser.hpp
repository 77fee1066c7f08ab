#pragma once

#include "WK/BrowserBase.hpp"
#include "WK/Item.hpp"

#include <string>

namespace WK {

// The browser control of a panel item. Like every item binding it refers to the record, and all
// bindings of one record share the record's engine, made on first use by the engine factory.
// On a hidden tab page its load waits for its turn (TabLoadOrder).
class Browser final : public Item, public BrowserBase {
public:
	Browser (const Panel& panel, short index);
	// A control whose documents all get `contentSecurityPolicy`, as if each came with it in a
	// header. Only the binding that makes the engine can name it.
	Browser (const Panel& panel, short index, const std::string& contentSecurityPolicy);
	~Browser () override;

private:
	void RequestLoad (const KR::UniString& url) override;
};

}
