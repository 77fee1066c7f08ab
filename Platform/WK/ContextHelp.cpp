/*
 * Sends a help anchor to the one installed handler, or records it in the headless state when none
 * is set.
 */
#include "WK/ContextHelp.hpp"

#include "WK/HeadlessState.hpp"

namespace {

WK::ContextHelpHandler& CurrentHandler ()
{
	static WK::ContextHelpHandler handler;
	return handler;
}

}

void WKShowContextHelpWithAnchor (KR::Int32 /*reserved1*/, KR::Int32 /*reserved2*/, const KR::UniString& anchor)
{
	if (const WK::ContextHelpHandler& handler = CurrentHandler ())
		handler (anchor);
	else
		WK::HeadlessState::RecordContextHelp (anchor);
}

namespace WK {

ContextHelpHandler SetContextHelpHandler (ContextHelpHandler handler)
{
	// Moved out before the new handler goes in, so the caller can put it back later.
	ContextHelpHandler previous = std::move (CurrentHandler ());
	CurrentHandler () = std::move (handler);
	return previous;
}

}
