/*
 * Tests the version information, the content server addresses and the opening of web pages in the
 * browser. The browser tests do not look at a real browser but at the addresses and redirect calls
 * recorded by the testing hooks. That record is shared by the process, so the fixture resets it
 * around every test.
 */
#include "KR/Pref/PreferencesFile.hpp"
#include "KRUtils/Browser.hpp"
#include "KRUtils/BrowserTesting.hpp"
#include "KRUtils/ContentServer.hpp"
#include "KRUtils/ProductVersionInfo.hpp"

#include "Support/PreferencesFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using KRUtils::ContentServer;

TEST (KRUtilsProductVersionInfo, GivesTheBuildConfiguration)
{
	KRUtils::ProductVersionInfo version;
	// The expected values are fixed here, so a change to the build's version settings has to be
	// made in this test too.
	EXPECT_EQ (version.GetShortVersionString (), "27");
	EXPECT_EQ (version.GetUpdateVersionString (), "1");
	EXPECT_EQ (version.GetHotfixVersionString (), "0");
	EXPECT_EQ (version.GetBuildNum (), 4210);
	EXPECT_EQ (version.GetKRLanguageCode (), "INT");
	EXPECT_EQ (version.GetKRProductType (), "FULL");
	EXPECT_EQ (version.GetCpuArchitecture (), "x64");
}

TEST (KRUtilsContentServer, EveryServerHasItsOwnHttpsBaseAddress)
{
	std::set<std::string> addresses;
	for (ContentServer server :
		 {ContentServer::Production, ContentServer::Development, ContentServer::Test, ContentServer::Acceptance}) {
		std::string address = KRUtils::GetContentServerAddress (server).ToUtf8 ();
		SCOPED_TRACE (address);
		// Searching backwards from position 0 can match only at the very start, which makes this a
		// test for the prefix.
		EXPECT_EQ (address.rfind ("https://", 0), 0u);
		EXPECT_NE (address.back (), '/');
		EXPECT_TRUE (KRUtils::IsWebUrl (address));
		addresses.insert (address);
	}
	// The set drops duplicates, so four entries mean that no two servers share an address.
	EXPECT_EQ (addresses.size (), 4u);
}

// Resets the recorded calls before and after, so that nothing leaks in from an earlier test or out
// to a later one.
class KRUtilsBrowser : public testing::Test {
protected:
	void SetUp () override { KRUtils::Testing::Reset (); }
	void TearDown () override { KRUtils::Testing::Reset (); }

	Testing::PreferencesFolder preferences {"krutils"};
};

TEST_F (KRUtilsBrowser, OpensOnlyAbsoluteWebAddresses)
{
	// Web schemes are accepted in any case. Other schemes, addresses without a scheme or host, and
	// those with a leading blank are refused.
	struct Case {
		const char* url;
		bool opened;
	} cases[] = {
		{"https://example.com/a?b=c#d", true},
		{"HTTP://EXAMPLE.COM", true},
		{"http://127.0.0.1:8080/", true},
		{"file:///etc/passwd", false},
		{"javascript:alert(1)", false},
		{"ms-settings:privacy", false},
		{"steam://run/1", false},
		{"https:///no-host", false},
		{"//example.com", false},
		{"example.com", false},
		{"", false},
		{" https://example.com", false}, // callers trim; the utility does not guess
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.url);
		// Empties the record for each row, so the number of opened addresses is 1 or 0 and does
		// not add up.
		KRUtils::Testing::Reset ();
		EXPECT_EQ (KRUtils::OpenWithDefaultBrowser (c.url), c.opened);
		EXPECT_EQ (KRUtils::Testing::OpenedUrls ().size (), c.opened ? 1u : 0u);
	}
	// What follows a NUL would not be part of the address opened.
	EXPECT_FALSE (KRUtils::OpenWithDefaultBrowser (KR::UniString (std::string ("https://example.com\0.evil", 25))));
}

TEST_F (KRUtilsBrowser, RedirectsThroughTheConfiguredBase)
{
	// No base address has been written yet, so this call goes to the built-in one.
	EXPECT_TRUE (KRUtils::OpenRedirectCallInBrowser ("onboarding", "onlinecourses", ""));
	// Written between the two calls, so the base has to be looked up again for the second. Its
	// trailing slash must not be doubled in the address.
	preferences.Write ("[Redirect]\nBaseAddress=http://127.0.0.1:9/r/\n");
	EXPECT_TRUE (KRUtils::OpenRedirectCallInBrowser ("support", "a b&c", "x=y"));

	using KRUtils::Testing::RedirectCall;
	// The calls are recorded with their raw arguments, before any escaping.
	EXPECT_EQ (KRUtils::Testing::RedirectCalls (),
			   (std::vector<RedirectCall> {{"onboarding", "onlinecourses", ""}, {"support", "a b&c", "x=y"}}));
	// In the address the arguments are percent-encoded: "a b&c" becomes a%20b%26c, so its
	// ampersand cannot start a new parameter, and "x=y" becomes x%3Dy. An empty last argument
	// leaves out param altogether.
	EXPECT_EQ (KRUtils::Testing::OpenedUrls (),
			   (std::vector<KR::UniString> {"https://redirect.planora.com/onboarding/onlinecourses?version=27&lang=INT",
											"http://127.0.0.1:9/r/support/a%20b%26c?version=27&lang=INT&param=x%3Dy"}));
}

}
