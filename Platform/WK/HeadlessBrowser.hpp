#pragma once

#include "WK/BrowserBase.hpp"

namespace WK {

// A browser control of its own, on no dialog, with the headless engine: what extensions and
// their tests talk to when there is no page.
class HeadlessBrowser final : public BrowserBase {
public:
	HeadlessBrowser ();
	~HeadlessBrowser () override;
};

}
