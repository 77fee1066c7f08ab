#include "WK/BrowserBase.hpp"

#include "KR/Assert.hpp"
#include "WB/Object.hpp"
#include "WK/BrowserEngine.hpp"

#include <algorithm>
#include <utility>

namespace WK {

BrowserEngine::BrowserEngine () = default;

BrowserEngine::~BrowserEngine () = default;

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
	return std::any_of (filters.begin (), filters.end (), [&] (const auto& entry) { return entry.second (key); });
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
	engine->LoadUrl (url);
}

void BrowserBase::ExecuteScript (const KR::UniString& script) const
{
	engine->ExecuteScript (script);
}

void BrowserBase::AppendKeyboardEventHook (KeyboardEventHook hook)
{
	if (KR_PRECOND (hook != nullptr))
		keyboardEventHooks.push_back (std::move (hook));
}

bool BrowserBase::RunKeyboardEventHooks (const BrowserKeyboardEventArg& key) const
{
	std::vector<KeyboardEventHook> hooks = keyboardEventHooks;
	for (const KeyboardEventHook& hook : hooks) {
		if (hook (*this, key) == KeyEventResult::KeepFromPage)
			return true;
	}
	return false;
}

}
