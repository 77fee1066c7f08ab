#include "ExtensionPage.hpp"
#include "Support/Fakes/RecordingNavigator.hpp"
#include "Support/Fakes/RecordingSampleProjectManager.hpp"

#include "KRUtils/BrowserTesting.hpp"
#include "WB/Json.hpp"
#include "WB/Value.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/SampleProjectOperationsExtension.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace HS;
using namespace HS::Testing;

// The three functions that hand a page's address to the system browser judge it alike: an
// address with a blank or a control character inside would reach the browser as something else
// than the page showed (a second address, a header line).
class WebAppWebAddresses : public testing::Test {
protected:
	void SetUp () override { KRUtils::Testing::Reset (); }
	void TearDown () override { KRUtils::Testing::Reset (); }

	static std::vector<std::unique_ptr<IHostAppExtension>> Extensions (IContentNavigator& navigator,
																	   ISampleProjectManager& samples)
	{
		std::vector<std::unique_ptr<IHostAppExtension>> list;
		list.push_back (std::make_unique<GeneralExtension> (navigator));
		list.push_back (std::make_unique<NewsProviderExtension> ());
		list.push_back (std::make_unique<SampleProjectOperationsExtension> (samples));
		return list;
	}

	RecordingNavigator navigator;
	RecordingSampleProjectManager samples;
	ExtensionPage page {Extensions (navigator, samples)};
};

TEST_F (WebAppWebAddresses, OnlyAddressesWithoutBlanksOrControlCharactersReachTheBrowser)
{
	struct Case {
		const char* address;
		const char* opened; // nullptr: nothing opened
	} cases[] = {
		{"https://example.com/a?b=c#d", "https://example.com/a?b=c#d"},
		{"  https://example.com/course \n", "https://example.com/course"}, // the ends are trimmed
		{"https://example.com/a%20b", "https://example.com/a%20b"},
		{"https://example.com/caf\u00e9", "https://example.com/caf\u00e9"},
		{"http://127.0.0.1 file:///etc/passwd/", nullptr},
		{"https://example.com/a b", nullptr},
		{"https://example.com/\x01", nullptr},
		{"https://example.com/a\nb", nullptr},
		{"https://example.com/a\rSet-Cookie:x", nullptr},
		{"https://example.com/a\tb", nullptr},
		{"https://example.com/\x7f", nullptr},
		{"https://example.com/\u0085", nullptr},   // a C1 control (next line)
		{"https://example.com/a\u00a0b", nullptr}, // a no-break space
		{"https://example.com/a\u2028b", nullptr}, // a line separator
	};
	for (const char* function : {"openInBrowser", "openNews", "openOnlineCourse"})
		for (const Case& c : cases) {
			SCOPED_TRACE (std::string (function) + " " + c.address);
			KRUtils::Testing::Reset ();
			std::string arguments = "[" + WB::ToJsonText (KR::MakeRef<WB::Value> (KR::UniString (c.address))) + "]";
			page.CallFromPage (function, arguments);
			std::vector<KR::UniString> expected;
			if (c.opened != nullptr)
				expected.push_back (c.opened);
			EXPECT_EQ (KRUtils::Testing::OpenedUrls (), expected);
		}
}

}
