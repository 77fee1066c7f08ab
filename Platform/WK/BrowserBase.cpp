/*
 * Carries loads, scripts and key presses between a control's bindings and the engine they share.
 * Each binding adds one key filter to the engine on construction, which runs that binding's own
 * hooks, and takes it out on destruction. LoadUrl goes through the virtual RequestLoad, so a
 * derived class can leave the URL deferred in the engine until StartDeferredLoad.
 */
#include "WK/BrowserBase.hpp"

#include "KR/Assert.hpp"
#include "WB/Object.hpp"
#include "WK/BrowserEngine.hpp"

#include <algorithm>
#include <utility>

namespace WK {

BrowserEngine::BrowserEngine () = default;

BrowserEngine::~BrowserEngine () = default;

void BrowserEngine::Announce (const KR::UniString&, bool)
{
}

void BrowserEngine::AddKeyFilter (const void* owner, KeyFilter filter)
{
	keyFilters.emplace_back (owner, std::move (filter));
}

void BrowserEngine::RemoveKeyFilters (const void* owner)
{
	std::erase_if (keyFilters, [owner] (const auto& entry) { return entry.first == owner; });
}

bool BrowserEngine::FilterKey (const BrowserKeyboardEventArg& key) const
{
	// A copy: a filter may add or remove filters while it runs.
	std::vector<std::pair<const void*, KeyFilter>> filters = keyFilters;
	// Stops at the first filter that returns true, so filters added later don't see a key that was
	// kept.
	return std::any_of (filters.begin (), filters.end (), [&] (const auto& entry) { return entry.second (key); });
}

void BrowserEngine::SetBootedFlag (const KR::UniString& /*globalName*/)
{
}

void BrowserEngine::ReportBooted ()
{
	// Set before the handlers run, so IsBooted is already true inside them.
	booted = true;
	// A copy: a handler may load other controls, whose bindings add or remove handlers.
	std::vector<std::pair<const void*, std::function<void ()>>> handlers = bootedHandlers;
	for (const auto& entry : handlers)
		entry.second ();
}

void BrowserEngine::AddBootedHandler (const void* owner, std::function<void ()> handler)
{
	bootedHandlers.emplace_back (owner, std::move (handler));
}

void BrowserEngine::RemoveBootedHandlers (const void* owner)
{
	std::erase_if (bootedHandlers, [owner] (const auto& entry) { return entry.first == owner; });
}

void BrowserEngine::Load (const KR::UniString& url)
{
	// Both resets come before LoadUrl: an engine may report booting from within that call, and a
	// later reset would wipe it out.
	deferredUrl.reset ();
	booted = false;
	LoadUrl (url);
}

void BrowserEngine::StartDeferredLoad ()
{
	// The URL is copied because Load clears deferredUrl first, which would destroy the text its
	// own parameter refers to.
	if (deferredUrl.has_value ())
		Load (KR::UniString (*deferredUrl));
}

BrowserBase::BrowserBase (std::shared_ptr<BrowserEngine> engine) : engine (std::move (engine))
{
	KR_PRECOND (this->engine != nullptr);
	if (this->engine != nullptr)
		this->engine->AddKeyFilter (
			this, [this] (const BrowserKeyboardEventArg& key) { return RunKeyboardEventHooks (key); });
}

BrowserBase::~BrowserBase ()
{
	// The filter captures this binding, and the engine can outlive it through its other owners.
	if (engine != nullptr)
		engine->RemoveKeyFilters (this);
}

void BrowserBase::RegisterScriptObject (KR::Ref<WB::Object> object)
{
	if (KR_PRECOND (object != nullptr))
		engine->RegisterScriptObject (object);
}

void BrowserBase::LoadUrl (const KR::UniString& url)
{
	RequestLoad (url);
}

void BrowserBase::RequestLoad (const KR::UniString& url)
{
	engine->Load (url);
}

void BrowserBase::SetBootedFlag (const KR::UniString& globalName)
{
	engine->SetBootedFlag (globalName);
}

void BrowserBase::ExecuteScript (const KR::UniString& script) const
{
	// A control still waiting for its turn has no document; what it is told now is lost, as a
	// message to a document that is still loading would be.
	if (engine->HasDeferredLoad ())
		return;
	engine->ExecuteScript (script);
}

void BrowserBase::Announce (const KR::UniString& text, bool assertive) const
{
	engine->Announce (text, assertive);
}

void BrowserBase::AppendKeyboardEventHook (KeyboardEventHook hook)
{
	if (KR_PRECOND (hook != nullptr))
		keyboardEventHooks.push_back (std::move (hook));
}

bool BrowserBase::RunKeyboardEventHooks (const BrowserKeyboardEventArg& key) const
{
	// A copy, so a hook may append another while the loop runs; the new one first runs on the next
	// key press.
	std::vector<KeyboardEventHook> hooks = keyboardEventHooks;
	for (const KeyboardEventHook& hook : hooks) {
		if (hook (*this, key) == KeyEventResult::KeepFromPage)
			return true;
	}
	return false;
}

}
