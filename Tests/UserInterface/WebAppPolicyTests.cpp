#include "UserInterface/WebAppPolicy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST (WebAppPolicy, NamesOnlyTheContentServersOrigin)
{
	const struct {
		const char* address;
		const char* origin;
	} cases[] = {
		{"http://127.0.0.1:4001", "http://127.0.0.1:4001"},
		{"HTTPS://CMS.Example.org/base/path?x#y", "https://cms.example.org"},
		{"https://[::1]:8443/", "https://[::1]:8443"},
		{"", ""},
		{"ftp://example.org", ""},
		{"javascript:alert(1)", ""},
		{"https://user:secret@example.org", ""},
		{"https://example.org; script-src *", ""},
		{"https://example.org 'unsafe-inline'", ""},
		{"https://", ""},
	};
	for (const auto& c : cases)
		EXPECT_EQ (HS::UI::WebOrigin (c.address), c.origin) << c.address;
}

TEST (WebAppPolicy, AllowsTheDocumentsOwnInlineCodeAndTheServerAndNothingElse)
{
	std::string policy = HS::UI::WebAppContentSecurityPolicy ("http://127.0.0.1:4001/api");
	for (const char* part :
		 {"default-src 'none'", "script-src 'sha256-", "style-src 'sha256-",
		  "img-src http://127.0.0.1:4001 data: homescreen-image:", "connect-src http://127.0.0.1:4001;",
		  "object-src 'none'", "frame-src 'none'", "form-action 'none'", "base-uri 'none'"})
		EXPECT_NE (policy.find (part), std::string::npos) << part << " in " << policy;
	EXPECT_EQ (policy.find ("unsafe"), std::string::npos) << policy;

	// Without a usable server the page may request nothing.
	std::string none = HS::UI::WebAppContentSecurityPolicy ("https://example.org; script-src *");
	EXPECT_NE (none.find ("connect-src 'none'"), std::string::npos) << none;
	EXPECT_EQ (none.find ("example.org"), std::string::npos) << none;
}

}
