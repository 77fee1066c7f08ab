/*
 * Gives tests the headless engine behind a browser control and feeds key presses to a control's
 * engine.
 */
#include "WK/BrowserTesting.hpp"

#include "WK/HeadlessBrowserEngine.hpp"

#include <stdexcept>

namespace WK::Testing {

HeadlessBrowserEngine& EngineOf (const BrowserBase& browser)
{
	// The cast fails for another engine, which then ends in an exception instead of a null
	// reference.
	auto* engine = dynamic_cast<HeadlessBrowserEngine*> (&browser.GetEngine ());
	if (engine == nullptr)
		throw std::logic_error ("The browser control does not run the headless engine.");
	return *engine;
}

BrowserBase::KeyEventResult PressKey (const BrowserBase& browser, KR::Int32 specialKey, KR::UniChar character,
									  KR::UInt32 modifiers)
{
	bool kept = browser.GetEngine ().FilterKey ({specialKey, character, modifiers});
	return kept ? BrowserBase::KeyEventResult::KeepFromPage : BrowserBase::KeyEventResult::PassToPage;
}

}
