/*
 * Checks how locations are composed, shown as text and turned into file URIs, and that names and
 * paths which could lead elsewhere are altered or refused.
 */
#include "FL/Location.hpp"
#include "KR/Assert.hpp"
#include "KR/Exceptions.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST (Location, ComposesFolderAndNames)
{
	FL::Location folder (KR::UniString ("/home/ada/.cache/planora"));
	EXPECT_EQ (folder.ToDisplayText (), "/home/ada/.cache/planora");

	FL::Location working = folder;
	working.AppendToLocal (FL::Name ("HomeScreenWebApp"));
	FL::Location file (working, FL::Name ("WebApp.html"));
	EXPECT_EQ (file.ToDisplayText (), "/home/ada/.cache/planora/HomeScreenWebApp/WebApp.html");
	EXPECT_EQ (file.GetLastLocalName ().ToUniString (), "WebApp.html");
	EXPECT_EQ (FL::Location (KR::UniString ("/tmp/a b#c%d")).ToDisplayText (), "/tmp/a b#c%d");
}

TEST (Location, ANameNeverLeavesItsFolder)
{
	struct Case {
		const char* name;
		const char* expected;
	};
	// A slash becomes an underscore, and so do the dots of a name that is exactly "." or "..". In
	// "../up" the dots may stay, since ".._up" is an ordinary name.
	const Case cases[] = {
		{"/etc/passwd", "/data/_etc_passwd"},
		{"../up", "/data/.._up"},
		{"..", "/data/__"},
		{".", "/data/_"},
	};
	for (const Case& c : cases) {
		std::vector<KR::AssertImpl::Report> reports;
		// Collects the assertion reports, one being expected for each altered name. The previous
		// reporter must return before the local vector it fills goes away.
		auto previous = KR::AssertImpl::SetReporter ([&] (const auto& report) { reports.push_back (report); });
		FL::Location location (FL::Location (KR::UniString ("/data")), FL::Name (c.name));
		KR::AssertImpl::SetReporter (previous);
		EXPECT_EQ (location.ToDisplayText (), c.expected) << c.name;
		EXPECT_EQ (reports.size (), 1u) << c.name;
	}
}

}

namespace {

TEST (Location, FileUriIsPercentEncoded)
{
	struct Case {
		const char* path;
		const char* uri;
	};
	// Bytes are encoded, not characters: "ü" is C3 BC in UTF-8 and becomes %C3%BC. Slashes stay,
	// and a relative path gives an empty URI.
	const Case cases[] = {
		{"/tmp/HomeScreenWebApp/WebApp.html", "file:///tmp/HomeScreenWebApp/WebApp.html"},
		{"/tmp/a b/#1/100%/x?.html", "file:///tmp/a%20b/%231/100%25/x%3F.html"},
		{"/tmp/Grüße", "file:///tmp/Gr%C3%BC%C3%9Fe"},
		{"relative/path", ""},
	};
	for (const Case& c : cases)
		EXPECT_EQ (FL::Location (KR::UniString (c.path)).ToFileUri (), c.uri) << c.path;
}

}

TEST (Location, APathWithANulIsRefused)
{
	// The length 18 counts 6 bytes, the NUL and 11 more; without it the string would end at the
	// valid "/tmp/a".
	EXPECT_THROW (FL::Location (KR::UniString (std::string ("/tmp/a\0/etc/passwd", 18))), KR::GeneralException);
	EXPECT_NO_THROW (FL::Location (KR::UniString ("/tmp/a")));
}
