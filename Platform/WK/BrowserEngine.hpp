#pragma once

#include "KR/Ref.hpp"
#include "KR/UniString.hpp"
#include "WK/BrowserKeyboardEventArg.hpp"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace WB {
class Object;
}

namespace WK {

// What renders a browser control: a headless recorder in tests, WebKitGTK on the desktop. It also
// keeps the control's key filters, so that every binding of one control sees its key presses.
class BrowserEngine {
public:
	// True keeps the key from the page.
	using KeyFilter = std::function<bool (const BrowserKeyboardEventArg&)>;

	BrowserEngine ();
	BrowserEngine (const BrowserEngine&) = delete;
	BrowserEngine& operator= (const BrowserEngine&) = delete;
	virtual ~BrowserEngine ();

	// Makes the object a global of its name for every document loaded afterwards.
	virtual void RegisterScriptObject (const KR::Ref<WB::Object>& object) = 0;
	virtual void LoadUrl (const KR::UniString& url) = 0;
	// Runs the script in the loaded document; errors stay in the page.
	virtual void ExecuteScript (const KR::UniString& script) = 0;
	// Has a screen reader tell the text: a change the page shows that no focus move announces.
	// `assertive` interrupts what it is saying. Engines without screen readers ignore it.
	virtual void Announce (const KR::UniString& text, bool assertive);

	void AddKeyFilter (const void* owner, KeyFilter filter);
	void RemoveKeyFilters (const void* owner);
	// Engines call this for every key press; the filters run in order until one keeps the key.
	bool FilterKey (const BrowserKeyboardEventArg& key) const;

	// Booting. A document counts as booted once it sets the named global to true; without a name,
	// once it has finished loading. Name it before the load.
	virtual void SetBootedFlag (const KR::UniString& globalName);
	bool IsBooted () const { return booted; }
	// Engines call this when the document has booted; the handlers run in order.
	void ReportBooted ();
	void AddBootedHandler (const void* owner, std::function<void ()> handler);
	void RemoveBootedHandlers (const void* owner);

	// Late loading: a control that waits for its turn keeps the URL and loads it when released.
	// Loads go through Load, which drops a deferred one.
	void Load (const KR::UniString& url);
	void DeferLoad (const KR::UniString& url) { deferredUrl = url; }
	bool HasDeferredLoad () const { return deferredUrl.has_value (); }
	void StartDeferredLoad ();

private:
	std::vector<std::pair<const void*, KeyFilter>> keyFilters;
	std::vector<std::pair<const void*, std::function<void ()>>> bootedHandlers;
	std::optional<KR::UniString> deferredUrl;
	bool booted = false;
};

}
