#pragma once

#include "KR/Ref.hpp"
#include "KR/UniString.hpp"
#include "WB/Base.hpp"
#include "WB/ScriptCall.hpp"
#include "WK/BrowserEngine.hpp"

#include <string_view>
#include <vector>

namespace WB {
class Object;
}

namespace WK {

// A browser engine without a page: it records what it is asked to do, and lets a test call the
// registered script functions the way the page would.
class HeadlessBrowserEngine final : public BrowserEngine {
public:
	// Everything the engine was asked, in order, for tests that care about the sequence.
	struct Operation {
		enum class Kind {
			RegisterScriptObject,
			LoadUrl,
			ExecuteScript
		};
		Kind kind;
		// The object's name, the URL or the script.
		KR::UniString text;
	};

	HeadlessBrowserEngine ();
	~HeadlessBrowserEngine () override;

	void RegisterScriptObject (const KR::Ref<WB::Object>& object) override;
	void LoadUrl (const KR::UniString& url) override;
	void ExecuteScript (const KR::UniString& script) override;
	void SetBootedFlag (const KR::UniString& globalName) override { bootedFlag = globalName; }
	void Announce (const KR::UniString& text, bool assertive) override { announcements.push_back ({text, assertive}); }

	struct Announcement {
		KR::UniString text;
		bool assertive;
	};
	const std::vector<Announcement>& Announcements () const { return announcements; }

	const std::vector<KR::UniString>& Urls () const { return urls; }
	// The global the document is to set once booted; a test reports the boot with ReportBooted.
	const KR::UniString& BootedFlag () const { return bootedFlag; }
	const std::vector<KR::UniString>& Scripts () const { return scripts; }
	const std::vector<Operation>& Operations () const { return operations; }
	// The function names of the registered objects, in registration and table order.
	std::vector<KR::UniString> FunctionNames () const;
	// The registered object of that name, or an empty reference.
	KR::Ref<WB::Object> ScriptObject (const KR::UniString& name) const;

	// Calls a registered function directly with its one argument and gives its result;
	// throws what the function throws, and KR::IllegalReferenceException for an unknown name.
	KR::Ref<WB::Base> Call (const KR::UniString& name, KR::Ref<WB::Base> argument = {}) const;
	// Calls `object.name(...)` as the page's script would: the arguments as JSON text, the
	// reply as the engine hands it back to the page (JSON text or a rejection), never throwing.
	WB::ScriptCallReply CallFromPage (const KR::UniString& name, std::string_view argumentsJson,
									  const KR::UniString& objectName = "hostApp") const;

	void ClearRecords ();

private:
	std::vector<KR::Ref<WB::Object>> scriptObjects;
	std::vector<KR::UniString> urls;
	std::vector<KR::UniString> scripts;
	std::vector<Operation> operations;
	KR::UniString bootedFlag;
	std::vector<Announcement> announcements;
};

}
