#pragma once

#include "KR/Types.hpp"
#include "WK/BrowserBase.hpp"

namespace WK {
class HeadlessBrowserEngine;
}

namespace WK::Testing {

// The headless engine behind a browser control; throws std::logic_error when it has another.
HeadlessBrowserEngine& EngineOf (const BrowserBase& browser);

// A key press arriving at the control, as the engine reports one: runs every binding's hooks.
BrowserBase::KeyEventResult PressKey (const BrowserBase& browser, KR::Int32 specialKey, KR::UniChar character,
									  KR::UInt32 modifiers);

}
