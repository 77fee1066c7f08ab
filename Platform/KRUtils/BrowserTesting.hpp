#pragma once

#include "KR/UniString.hpp"

#include <vector>

namespace KRUtils::Testing {

struct RedirectCall {
	KR::UniString key1;
	KR::UniString key2;
	KR::UniString extra;

	friend bool operator== (const RedirectCall&, const RedirectCall&) = default;
};

// Replaces the browser launcher with a recorder (done by every test executable at start),
// so that nothing starts a real browser.
void RecordBrowserCalls ();
// The addresses handed to the launcher, in order.
const std::vector<KR::UniString>& OpenedUrls ();
// The OpenRedirectCallInBrowser calls, in order.
const std::vector<RedirectCall>& RedirectCalls ();
// Forgets what was recorded; the recorder stays.
void Reset ();

}
