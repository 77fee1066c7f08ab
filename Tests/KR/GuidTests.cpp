/*
 * Checks the text form of GUIDs in both directions, and that generated ones are distinct. Valid
 * text in either case is written back in upper case with braces, while malformed text gives the
 * null GUID and one assertion report.
 */
#include "KR/Assert.hpp"
#include "KR/Guid.hpp"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

namespace {

TEST (Guid, TextRoundTripsInUpperCase)
{
	KR::Guid guid ("{1e61fdeb-e642-4cce-8728-31f19c702b87}");
	EXPECT_EQ (guid.ToUniString (), "{1E61FDEB-E642-4CCE-8728-31F19C702B87}");
	EXPECT_EQ (guid, KR::Guid ("{1E61FDEB-E642-4CCE-8728-31F19C702B87}"));
	// Differs from the GUID above in the last digit only, so the comparison has to cover the final
	// byte.
	EXPECT_NE (guid, KR::Guid ("{1E61FDEB-E642-4CCE-8728-31F19C702B88}"));
	EXPECT_FALSE (guid.IsNull ());
	EXPECT_TRUE (KR::Guid ().IsNull ());
	EXPECT_EQ (KR::Guid ().ToUniString (), "{00000000-0000-0000-0000-000000000000}");
}

TEST (Guid, MalformedTextGivesTheNullGuidAndAReport)
{
	// In order: empty, no braces, a digit short, a digit too many, a wrong separator, a letter
	// that is not hexadecimal, and round brackets.
	const char* malformed[] = {
		"",
		"1E61FDEB-E642-4CCE-8728-31F19C702B87",
		"{1E61FDEB-E642-4CCE-8728-31F19C702B8}",
		"{1E61FDEB-E642-4CCE-8728-31F19C702B877}",
		"{1E61FDEB_E642-4CCE-8728-31F19C702B87}",
		"{1E61FDEG-E642-4CCE-8728-31F19C702B87}",
		"(1E61FDEB-E642-4CCE-8728-31F19C702B87)",
	};
	for (const char* text : malformed) {
		std::vector<KR::AssertImpl::Report> reports;
		auto previous = KR::AssertImpl::SetReporter ([&] (const auto& report) { reports.push_back (report); });
		KR::Guid guid (text);
		KR::AssertImpl::SetReporter (previous);
		EXPECT_TRUE (guid.IsNull ()) << text;
		// Stops the test on a mismatch, since the next line reads the first report.
		ASSERT_EQ (reports.size (), 1u) << text;
		EXPECT_EQ (reports[0].kind, KR::AssertImpl::Kind::Assertion);
	}
}

TEST (Guid, GeneratedGuidsAreDistinctAndHashable)
{
	std::unordered_set<KR::Guid> seen;
	for (int i = 0; i < 1000; ++i) {
		KR::Guid guid = KR::Guid::Generate ();
		EXPECT_FALSE (guid.IsNull ());
		// The insertion gives false for a value already in the set, so a repeated GUID fails here.
		EXPECT_TRUE (seen.insert (guid).second);
		EXPECT_EQ (KR::Guid (guid.ToUniString ()), guid);
	}
}

}
