/*
 * Checks the page functions that ask the product descriptor what to show, and the one that opens a
 * news link. Visibility comes back to the page as the text "1" or "0", so the tests compare text
 * and not booleans. The news test has no host fake to look at; it reads the list of opened
 * addresses kept by KRUtils::Testing.
 */
#include "ExtensionPage.hpp"
#include "Support/Fakes/RecordingProductDescriptor.hpp"

#include "KRUtils/BrowserTesting.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/ProductExtension.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace HS;
using namespace HS::Testing;
using Accordion = IProductDescriptor::Accordion;

class WebAppProductExtension : public testing::Test {
protected:
	RecordingProductDescriptor descriptor;
	ExtensionPage page {std::make_unique<ProductExtension> (descriptor)};
};

TEST_F (WebAppProductExtension, AnswersOneOrZeroFromTheDescriptor)
{
	struct Case {
		const char* function;
		// A pointer to member lets each row name the descriptor flag that its function must read.
		bool RecordingProductDescriptor::*flag;
	} cases[] = {
		{"isSidePanelVisible", &RecordingProductDescriptor::sidePanel},
		{"isNewProjectButtonVisible", &RecordingProductDescriptor::newProjectButton},
		{"isOpenProjectButtonVisible", &RecordingProductDescriptor::openProjectButton},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.function);
		// Both values are tried, so a function that gives a fixed answer or reads another flag
		// fails.
		descriptor.*c.flag = true;
		EXPECT_EQ (page.CallFromPage (c.function, R"(["ignored"])").text, "1");
		descriptor.*c.flag = false;
		EXPECT_EQ (page.CallFromPage (c.function).text, "0");
	}
}

TEST_F (WebAppProductExtension, AsksAboutTheSampleAccordionOnlyByItsExactName)
{
	// With the flag off, "0" can come only from the descriptor, while the other names below must
	// answer "1" without asking it.
	descriptor.sampleAccordion = false;
	EXPECT_EQ (page.CallFromPage ("isAccordionVisible", R"(["sampleAccordion"])").text, "0");
	EXPECT_EQ (descriptor.askedAccordions, std::vector<Accordion> {Accordion::SampleProjects});
	for (const char* name : {"SampleAccordion", "sampleaccordion", "", "home-examples-accordion"}) {
		SCOPED_TRACE (name);
		EXPECT_EQ (page.CallFromPage ("isAccordionVisible", "[\"" + std::string (name) + "\"]").text, "1");
	}
	// Still the one question from the first call.
	EXPECT_EQ (descriptor.askedAccordions.size (), 1u);
	EXPECT_THROW (page.Call ("isAccordionVisible"), KR::NullReferenceException);
}

TEST (WebAppNewsProviderExtension, OpensOnlyTrimmedWebLinks)
{
	// The opened addresses outlive the page, so they are cleared here and again at the end to keep
	// tests apart.
	KRUtils::Testing::Reset ();
	ExtensionPage page (std::make_unique<NewsProviderExtension> ());
	EXPECT_EQ (page.CallFromPage ("openNews", R"(["  https://news.example.com/a?b=c  "])").text, "undefined");
	// The j delimiter is needed because the text itself contains a parenthesis followed by a
	// quote, which would end a plain raw string.
	page.CallFromPage ("openNews", R"j(["javascript:fetch('//evil')"])j");
	page.CallFromPage ("openNews", R"(["file:///C:/Windows/System32/calc.exe"])");
	page.CallFromPage ("openNews", R"(["\tsteam://run/1"])");
	page.CallFromPage ("openNews", "[5]");
	// Five calls leave one address, without the blanks around it; the script, file and steam links
	// and the number open nothing and do not throw.
	EXPECT_EQ (KRUtils::Testing::OpenedUrls (), std::vector<KR::UniString> {"https://news.example.com/a?b=c"});
	EXPECT_THROW (page.Call ("openNews"), KR::NullReferenceException);
	KRUtils::Testing::Reset ();
}

}
