/*
 * Gives the shared browser base a newly made headless engine for each control.
 */
#include "WK/HeadlessBrowser.hpp"

#include "WK/HeadlessBrowserEngine.hpp"

#include <memory>

namespace WK {

HeadlessBrowser::HeadlessBrowser () : BrowserBase (std::make_shared<HeadlessBrowserEngine> ())
{
}

HeadlessBrowser::~HeadlessBrowser () = default;

}
