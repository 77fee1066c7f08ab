/*
 * Hands scripts and announcements straight to the browser given at construction, which is not
 * owned and must outlive the sender.
 */
#include "WebApp/WebAppMessageSender.hpp"

#include "WK/BrowserBase.hpp"

namespace HS {

WebAppMessageSender::WebAppMessageSender (const WK::BrowserBase& browser) : browser (&browser)
{
}

void WebAppMessageSender::ExecuteScript (const KR::UniString& script) const
{
	browser->ExecuteScript (script);
}

void WebAppMessageSender::Announce (const KR::UniString& text, bool assertive) const
{
	browser->Announce (text, assertive);
}

}
