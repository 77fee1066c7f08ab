#pragma once

#include "KR/Assert.hpp"
#include "WB/Json.hpp"
#include "WB/ScriptCall.hpp"
#include "WK/BrowserTesting.hpp"
#include "WK/HeadlessBrowser.hpp"
#include "WK/HeadlessBrowserEngine.hpp"
#include "WebApp/HostAppExtensionSet.hpp"
#include "WebApp/IHostAppExtension.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HS::Testing {

// A page as the web app page builds one: a headless browser, the extension set, and the
// hostApp object registered with the browser. Calls go in as the page's script makes them.
class ExtensionPage final {
public:
	explicit ExtensionPage (std::vector<std::unique_ptr<IHostAppExtension>> extensions)
	{
		extensionSet.emplace (browser, std::move (extensions));
		browser.RegisterScriptObject (extensionSet->CreateHostAppObject ());
	}
	explicit ExtensionPage (std::unique_ptr<IHostAppExtension> extension) : ExtensionPage (List (std::move (extension)))
	{
	}

	WK::HeadlessBrowserEngine& Engine () { return WK::Testing::EngineOf (browser); }
	const std::vector<KR::UniString>& Scripts () { return Engine ().Scripts (); }

	// `hostApp.name(...arguments)` from the page: the arguments as a JSON array, the reply as
	// the page gets it.
	WB::ScriptCallReply CallFromPage (const char* name, std::string_view arguments = "[]")
	{
		return Engine ().CallFromPage (name, arguments);
	}
	// The function called directly with one argument given as JSON ("" for none); throws what it throws.
	KR::Ref<WB::Base> Call (const char* name, std::string_view argumentJson = "")
	{
		return Engine ().Call (name, argumentJson.empty () ? KR::Ref<WB::Base> () : WB::FromJsonText (argumentJson));
	}

	// Deletes the extensions as a closing page does; the browser stays for inspection.
	void Close () { extensionSet.reset (); }

private:
	static std::vector<std::unique_ptr<IHostAppExtension>> List (std::unique_ptr<IHostAppExtension> extension)
	{
		std::vector<std::unique_ptr<IHostAppExtension>> list;
		list.push_back (std::move (extension));
		return list;
	}

	WK::HeadlessBrowser browser;
	std::optional<HostAppExtensionSet> extensionSet;
};

// Collects assertion reports while it lives.
class RecordedReports final {
public:
	RecordedReports () :
		previous (
			KR::AssertImpl::SetReporter ([this] (const KR::AssertImpl::Report& report) { reports.push_back (report); }))
	{
	}
	~RecordedReports () { KR::AssertImpl::SetReporter (std::move (previous)); }
	RecordedReports (const RecordedReports&) = delete;
	RecordedReports& operator= (const RecordedReports&) = delete;

	std::vector<KR::AssertImpl::Report> reports;

private:
	KR::AssertImpl::Reporter previous;
};

}
