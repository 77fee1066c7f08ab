/*
 * Swaps in a help handler that opens the browser and restores the replaced one on destruction, so
 * nested instances must end in reverse order.
 */
#include "Services/ContextHelp.hpp"

#include "KRUtils/Browser.hpp"

#include <utility>

namespace Host {

ContextHelp::ContextHelp () :
	previous (WK::SetContextHelpHandler (
		[] (const KR::UniString& anchor) { KRUtils::OpenRedirectCallInBrowser ("help", "contexthelp", anchor); }))
{
}

ContextHelp::~ContextHelp ()
{
	WK::SetContextHelpHandler (std::move (previous));
}

}
