#pragma once

#include <functional>
#include <memory>

namespace WK {

class BrowserEngine;
class Panel;

// Makes the engine of a browser control on a panel item: the headless engine unless a desktop
// backend installed its own. Returns the previous factory; an empty one restores the default.
using BrowserEngineFactory = std::function<std::shared_ptr<BrowserEngine> (Panel& panel, short index)>;
BrowserEngineFactory SetBrowserEngineFactory (BrowserEngineFactory factory);
std::shared_ptr<BrowserEngine> CreateBrowserEngine (Panel& panel, short index);

}
