// libFuzzer target: a call as the page's script sends it to the engine ("name\n" and the JSON
// array of the arguments), decoded by the bridge and answered by every host function of the
// module's extensions over recording services. Whatever arrives, the answer is a reply or a
// rejection: no crash, no leak, no undefined behaviour; and what the bridge accepts it writes
// back as JSON that reads the same.
#include "KR/Assert.hpp"
#include "KRUtils/Browser.hpp"
#include "Support/Fakes/RecordingLogWriter.hpp"
#include "Support/Fakes/RecordingNavigator.hpp"
#include "Support/Fakes/RecordingOpeningStrategy.hpp"
#include "Support/Fakes/RecordingProductDescriptor.hpp"
#include "Support/Fakes/RecordingProjectOperations.hpp"
#include "Support/Fakes/RecordingRecentProjectManager.hpp"
#include "Support/Fakes/RecordingSampleProjectManager.hpp"
#include "WB/Json.hpp"
#include "WB/JsonError.hpp"
#include "WebApp/ExtensionPage.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "WebApp/LoggingExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/ProductExtension.hpp"
#include "WebApp/ProjectOperationsExtension.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"
#include "WebApp/SampleProjectOperationsExtension.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Quiet {
	Quiet ()
	{
		// Nothing leaves the process: links go nowhere, reports are dropped.
		KRUtils::SetUrlLauncher ([] (const KR::UniString&) { return true; });
		KR::AssertImpl::SetReporter ([] (const KR::AssertImpl::Report&) {});
	}
};

void CheckRoundTrip (std::string_view text)
{
	KR::Ref<WB::Base> value;
	try {
		value = WB::FromJsonText (text);
	} catch (const WB::JsonError&) {
		return;
	}
	std::string written = WB::ToJsonText (value);
	if (WB::ToJsonText (WB::FromJsonText (written)) != written)
		std::abort ();
}

}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
	static Quiet quiet;
	std::string_view input (reinterpret_cast<const char*> (data), size);
	std::size_t lineBreak = input.find ('\n');
	if (lineBreak == std::string_view::npos) {
		CheckRoundTrip (input);
		return 0;
	}
	std::string_view arguments = input.substr (lineBreak + 1);
	CheckRoundTrip (arguments);

	HS::Testing::RecordingNavigator navigator;
	HS::Testing::RecordingLogWriter logWriter;
	HS::Testing::RecordingProductDescriptor product;
	HS::Testing::RecordingProjectOperations projects;
	HS::Testing::RecordingRecentProjectManager recent;
	HS::Testing::RecordingOpeningStrategy strategy;
	HS::Testing::RecordingSampleProjectManager samples;
	std::vector<std::unique_ptr<HS::IHostAppExtension>> extensions;
	extensions.push_back (std::make_unique<HS::GeneralExtension> (navigator));
	extensions.push_back (std::make_unique<HS::LoggingExtension> (logWriter));
	extensions.push_back (std::make_unique<HS::NewsProviderExtension> ());
	extensions.push_back (std::make_unique<HS::ProductExtension> (product));
	extensions.push_back (std::make_unique<HS::ProjectOperationsExtension> (projects));
	extensions.push_back (std::make_unique<HS::RecentProjectOperationsExtension> (recent, strategy, "{key: 'recent'}"));
	extensions.push_back (std::make_unique<HS::SampleProjectOperationsExtension> (samples));
	HS::Testing::ExtensionPage page (std::move (extensions));
	page.Engine ().CallFromPage (KR::UniString (std::string (input.substr (0, lineBreak))), arguments);
	return 0;
}
