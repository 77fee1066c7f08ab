/*
 * Connects a browser item's binding to its engine. The item's record in the panel holds the
 * engine, so the first binding creates it through the installed factory and later ones share it.
 * Loads are handed to TabLoadOrder with the panel and engine.
 */
#include "WK/Browser.hpp"
#include "WK/BrowserEngineFactory.hpp"

#include "WK/HeadlessBrowserEngine.hpp"
#include "WK/Panel.hpp"
#include "WK/TabLoadOrder.hpp"

#include <utility>

namespace WK {

namespace {

BrowserEngineFactory& CurrentFactory ()
{
	// Made on the first call, so a factory can be installed even during static initialisation;
	// empty means the headless default.
	static BrowserEngineFactory factory;
	return factory;
}

// The record's engine, made now if it has none; an item that is no browser gets a headless
// engine of its own so the binding stays usable (its kind has been reported).
std::shared_ptr<BrowserEngine> EngineOf (const Panel& constPanel, short index, const std::string* policy = nullptr)
{
	Panel& panel = const_cast<Panel&> (constPanel);
	ItemRecord* record = panel.FindRecord (index);
	if (record == nullptr || record->kind != ItemKind::Browser)
		return std::make_shared<HeadlessBrowserEngine> ();
	if (record->browserEngine == nullptr) {
		// Stored before the engine is made, so a factory can read it from the record; once an
		// engine exists, a policy passed here is ignored.
		if (policy != nullptr)
			record->contentSecurityPolicy = *policy;
		record->browserEngine = CreateBrowserEngine (panel, index);
		panel.NotifyItemChanged (index);
	}
	return record->browserEngine;
}

}

BrowserEngineFactory SetBrowserEngineFactory (BrowserEngineFactory factory)
{
	BrowserEngineFactory previous = std::move (CurrentFactory ());
	CurrentFactory () = std::move (factory);
	return previous;
}

std::shared_ptr<BrowserEngine> CreateBrowserEngine (Panel& panel, short index)
{
	// A factory that returns null also falls through to the headless engine.
	if (CurrentFactory ())
		if (std::shared_ptr<BrowserEngine> engine = CurrentFactory () (panel, index))
			return engine;
	return std::make_shared<HeadlessBrowserEngine> ();
}

Browser::Browser (const Panel& panel, short index) :
	Item (panel, index, {ItemKind::Browser}), BrowserBase (EngineOf (panel, index))
{
}

Browser::Browser (const Panel& panel, short index, const std::string& contentSecurityPolicy) :
	Item (panel, index, {ItemKind::Browser}), BrowserBase (EngineOf (panel, index, &contentSecurityPolicy))
{
}

Browser::~Browser () = default;

void Browser::RequestLoad (const KR::UniString& url)
{
	TabLoadOrder::RequestLoad (GetPanel (), GetEngine (), url);
}

}
