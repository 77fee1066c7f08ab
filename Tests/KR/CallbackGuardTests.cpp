/*
 * Checks that KR_GUARDED keeps an exception from leaving a callback, reports it as a warning and
 * gives a fallback answer. The fixture collects the reports of each test, which then compares them
 * with the returned values. The fallback is tried as a plain value, as a function that receives
 * the error text, and left out for a void body.
 */
#include "KR/CallbackGuard.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class CallbackGuard : public ::testing::Test {
protected:
	void SetUp () override
	{
		previous = KR::AssertImpl::SetReporter ([this] (const auto& report) { reports.push_back (report); });
	}
	// The reporter captured this fixture, so it must be gone before the fixture is.
	void TearDown () override { KR::AssertImpl::SetReporter (previous); }

	std::vector<KR::AssertImpl::Report> reports;
	KR::AssertImpl::Reporter previous;
};

TEST_F (CallbackGuard, AnExceptionIsReportedAndTheFallbackAnswers)
{
	struct Case {
		const char* name;
		std::function<int ()> body;
		int result;			// with the fallback 7
		const char* report; // none when nothing escaped
	};
	// The throwing bodies name their int result because a lambda that only throws would return
	// void and not fit std::function<int ()>.
	const Case cases[] = {
		{"no exception", [] { return 1; }, 1, nullptr},
		{"a std::exception", [] () -> int { throw std::runtime_error ("no such project"); }, 7,
		 "OnClicked: no such project"},
		{"anything else", [] () -> int { throw 42; }, 7, "OnClicked: unknown exception"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		// The cases share one list, so each starts with it empty.
		reports.clear ();
		EXPECT_EQ (KR_GUARDED ("OnClicked", c.body, 7), c.result);
		if (c.report == nullptr) {
			EXPECT_TRUE (reports.empty ());
			continue;
		}
		ASSERT_EQ (reports.size (), 1u);
		EXPECT_EQ (reports[0].kind, KR::AssertImpl::Kind::Warning);
		EXPECT_EQ (reports[0].text, c.report);
		// The report names the guarded place, not the guard.
		EXPECT_NE (reports[0].file.find ("CallbackGuardTests.cpp"), std::string::npos) << reports[0].file;
	}
}

TEST_F (CallbackGuard, AFallbackFunctionHearsWhatWentWrongAndGivesTheAnswer)
{
	std::vector<std::string> heard;
	// The fallback function hears only the exception's text, "bad call", while the report puts the
	// callback's name in front.
	bool answered = KR_GUARDED (
		"OnScriptMessage", [] () -> bool { throw std::runtime_error ("bad call"); },
		[&] (const std::string& what) {
			heard.push_back (what);
			return false;
		});
	KR_GUARDED (
		"OnIdle", [] { throw std::logic_error ("gone"); }, [&] (const std::string& what) { heard.push_back (what); });
	// Nothing is thrown here, so the body's 3 is returned and the fallback adds nothing to heard.
	int value = KR_GUARDED (
		"OnValue", [] { return 3; },
		[&] (const std::string& what) {
			heard.push_back (what);
			return 0;
		});

	EXPECT_FALSE (answered);
	EXPECT_EQ (value, 3);
	EXPECT_EQ (heard, (std::vector<std::string> {"bad call", "gone"}));
	ASSERT_EQ (reports.size (), 2u);
	EXPECT_EQ (reports[1].text, "OnIdle: gone");
}

// The throw leaves the body at once, so after stays false, yet the test itself goes on and finds
// the report.
TEST_F (CallbackGuard, AVoidBodyWithoutFallbackJustStops)
{
	bool after = false;
	KR_GUARDED ("OnTick", [&] {
		throw std::runtime_error ("tick failed");
		after = true;
	});
	EXPECT_FALSE (after);
	ASSERT_EQ (reports.size (), 1u);
	EXPECT_EQ (reports[0].text, "OnTick: tick failed");
}

}
