#pragma once

#include "HomeScreenExport.hpp"
#include "KR/UniString.hpp"

namespace WK {
class BrowserBase;
}

namespace HS {

// What an extension keeps to push messages into its page: the page's browser, not owned.
class HS_EXPORT WebAppMessageSender final {
public:
	explicit WebAppMessageSender (const WK::BrowserBase& browser);

	// Runs the script in the page's loaded document.
	void ExecuteScript (const KR::UniString& script) const;
	// Has a screen reader tell the text, on behalf of the page.
	void Announce (const KR::UniString& text, bool assertive) const;

private:
	const WK::BrowserBase* browser;
};

}
