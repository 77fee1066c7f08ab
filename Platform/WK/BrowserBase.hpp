#pragma once

#include "KR/Ref.hpp"
#include "KR/Types.hpp"
#include "KR/UniString.hpp"
#include "WK/BrowserKeyboardEventArg.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace WB {
class Object;
}

namespace WK {

class BrowserEngine;

// The front of a browser control: script objects, loading, script execution and keyboard hooks,
// forwarded to the control's engine. Derived classes decide where the engine comes from (a
// panel item's record, or a control of their own); bindings of one control share its engine.
class BrowserBase {
public:
	enum class KeyEventResult : KR::Int32 {
		PassToPage = 0,
		KeepFromPage = 1
	};
	using KeyboardEventHook = std::function<KeyEventResult (const BrowserBase&, const BrowserKeyboardEventArg&)>;

	BrowserBase (const BrowserBase&) = delete;
	BrowserBase& operator= (const BrowserBase&) = delete;
	virtual ~BrowserBase ();

	// Register before loading: the object must be there when the document's scripts start.
	void RegisterScriptObject (KR::Ref<WB::Object> object);
	// A control on a hidden tab page may load late (see WK::TabLoadOrder).
	void LoadUrl (const KR::UniString& url);
	// The global that the document sets to true once it has booted; name it before the load.
	void SetBootedFlag (const KR::UniString& globalName);
	// Scripts for a control that has not started its load yet are dropped.
	void ExecuteScript (const KR::UniString& script) const;
	// Has a screen reader tell the text (see BrowserEngine::Announce).
	void Announce (const KR::UniString& text, bool assertive) const;

	// Hooks run in order for every key press until one keeps the key; they live as long as
	// this binding.
	void AppendKeyboardEventHook (KeyboardEventHook hook);

	BrowserEngine& GetEngine () const { return *engine; }

protected:
	explicit BrowserBase (std::shared_ptr<BrowserEngine> engine);
	// Where a load goes: at once, unless the control decides its turn comes later.
	virtual void RequestLoad (const KR::UniString& url);

private:
	bool RunKeyboardEventHooks (const BrowserKeyboardEventArg& key) const;

	std::shared_ptr<BrowserEngine> engine;
	std::vector<KeyboardEventHook> keyboardEventHooks;
};

}
