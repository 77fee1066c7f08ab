/*
 * Covers the functions that GeneralExtension offers the page, from opening web addresses and
 * reading preferences to switching pages and speaking to a screen reader. Most calls go in as JSON
 * through ExtensionPage, and a test compares the reply and then what reached the recording
 * navigator, the list of opened URLs or the headless engine. The rows of a table share one page,
 * so recorded results are cleared or counted between rows. The preferences file is rewritten
 * between calls to the same page, so its values must be read afresh and not kept from an earlier
 * call.
 */
#include "ExtensionPage.hpp"
#include "Support/Fakes/RecordingNavigator.hpp"

#include "KR/Pref/PreferencesFile.hpp"
#include "KRUtils/BrowserTesting.hpp"
#include "KRUtils/ContentServer.hpp"
#include "KRUtils/ProductVersionInfo.hpp"
#include "Model/EntryIds.hpp"
#include "WB/Array.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WebApp/GeneralExtension.hpp"

#include "Support/PreferencesFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace HS;
using namespace HS::Testing;

class WebAppGeneralExtension : public testing::Test {
protected:
	// The opened URLs are kept outside the fixture, so they are reset before and after a test to
	// keep tests from seeing each other's.
	void SetUp () override { KRUtils::Testing::Reset (); }
	void TearDown () override { KRUtils::Testing::Reset (); }

	void WritePreferences (const std::string& content) { preferences.Write (content); }

	// Declared before the page, which is built with it and has to be destroyed first.
	RecordingNavigator navigator;
	ExtensionPage page {std::make_unique<GeneralExtension> (navigator)};
	::Testing::PreferencesFolder preferences {"general-extension"};
};

TEST_F (WebAppGeneralExtension, OpensOnlyTrimmedWebAddressesGivenAsText)
{
	// An address is opened only when it is a text that starts with http or https after trimming.
	// The \n in the first row is a JSON escape, so it is a real line break by the time it is
	// trimmed. A text inside an inner array arrives as an array and does not count, and leading
	// spaces do not help another scheme through.
	struct Case {
		const char* arguments;
		const char* opened; // nullptr: nothing opened
	} cases[] = {
		{R"(["  https://example.com/course?id=1 \n"])", "https://example.com/course?id=1"},
		{R"(["http://example.com"])", "http://example.com"},
		{"[]", nullptr},
		{"[42]", nullptr},
		{"[null]", nullptr},
		{R"([["https://example.com"]])", nullptr},
		{R"(["file:///etc/passwd"])", nullptr},
		{R"j(["javascript:alert(1)"])j", nullptr},
		{R"(["ms-settings:privacy"])", nullptr},
		{R"(["  vscode://file/tmp/x"])", nullptr},
		{R"(["example.com"])", nullptr},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.arguments);
		// Forgets what the previous row opened, so the list below holds one URL or none.
		KRUtils::Testing::Reset ();
		WB::ScriptCallReply reply = page.CallFromPage ("openInBrowser", c.arguments);
		EXPECT_TRUE (reply.resolved);
		// The reply is the same whether or not something was opened, so the script cannot tell the
		// two apart.
		EXPECT_EQ (reply.text, "undefined");
		std::vector<KR::UniString> expected;
		if (c.opened != nullptr)
			expected.push_back (c.opened);
		EXPECT_EQ (KRUtils::Testing::OpenedUrls (), expected);
	}
}

TEST_F (WebAppGeneralExtension, VersionInfoIsLowerCaseTextInOrder)
{
	KRUtils::ProductVersionInfo version;
	// The function takes no argument, and one that is passed anyway must not change the answer.
	WB::ScriptCallReply reply = page.CallFromPage ("getPlanoraVersionInfo", R"(["ignored"])");
	ASSERT_TRUE (reply.resolved);
	// Builds the text from the version class to check the link between the two; the fixed text
	// further down then pins the exact form. The "pq" is put before the short version, so 27
	// becomes pq27.
	std::string expected = R"({"pqversion":"pq)" + version.GetShortVersionString ().ToLowerCase ().ToUtf8 () +
						   R"(","krprodtype":")" + version.GetKRProductType ().ToLowerCase ().ToUtf8 () +
						   R"(","krlanguage":")" + version.GetKRLanguageCode ().ToLowerCase ().ToUtf8 () + R"("})";
	EXPECT_EQ (reply.text, expected);
	// The build's own identity: short version 27, product "FULL", language "INT".
	EXPECT_EQ (reply.text, R"({"pqversion":"pq27","krprodtype":"full","krlanguage":"int"})");
}

TEST_F (WebAppGeneralExtension, ServerTypeChoosesTheContentServer)
{
	using KRUtils::ContentServer;
	const std::string production = KRUtils::GetContentServerAddress (ContentServer::Production).ToUtf8 ();
	// Values 0 to 3 choose a built-in address and 4 takes the CustomServer text. Other numbers,
	// text that is no number, and an absent or corrupt file fall back to production. A 4 without
	// CustomServer gives an empty address and not production, and CustomServer is ignored when the
	// type is -1.
	struct Case {
		const char* name;
		std::optional<std::string> preferences; // none: no preferences file at all
		std::string address;
	} cases[] = {
		{"no file", std::nullopt, production},
		{"no key", "[Onboarding]\nOther=1\n", production},
		{"0", "[Onboarding]\nServerType=0\n", production},
		{"1", "[Onboarding]\nServerType=1\n", KRUtils::GetContentServerAddress (ContentServer::Development).ToUtf8 ()},
		{"2", "[Onboarding]\nServerType=2\n", KRUtils::GetContentServerAddress (ContentServer::Test).ToUtf8 ()},
		{"3", "[Onboarding]\nServerType=3\n", KRUtils::GetContentServerAddress (ContentServer::Acceptance).ToUtf8 ()},
		{"4", "[Onboarding]\nServerType=4\nCustomServer=http://127.0.0.1:1337\n", "http://127.0.0.1:1337"},
		{"4 without a custom server", "[Onboarding]\nServerType=4\n", ""},
		{"-1", "[Onboarding]\nServerType=-1\nCustomServer=http://x\n", production},
		{"7", "[Onboarding]\nServerType=7\n", production},
		{"not a number", "[Onboarding]\nServerType=two\n", production},
		{"corrupt file", "this is [ not a key file\n", production},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		// Removes the previous row's file, so that "no file" really runs without one. Removing a
		// file that does not exist is no error.
		std::filesystem::remove (preferences.File ());
		if (c.preferences)
			WritePreferences (*c.preferences);
		// Takes over the assertion reporter until the end of this row, so reports made while
		// reading bad preferences are collected here.
		RecordedReports quiet;
		WB::ScriptCallReply reply = page.CallFromPage ("getCMSHostUrl");
		ASSERT_TRUE (reply.resolved);
		// The reply is JSON, so even an empty address comes back as a pair of quotes.
		EXPECT_EQ (reply.text, "\"" + c.address + "\"");
	}
}

TEST_F (WebAppGeneralExtension, PresentationModeFollowsTheHostsPreference)
{
	// Only a 1 in the HomeScreen section turns the mode on; 2, "yes" and the same key in another
	// section all count as off. The answer is a plain number, not true or false.
	const std::pair<std::optional<std::string>, const char*> cases[] = {
		{std::nullopt, "0"},
		{"[HomeScreen]\nOther=1\n", "0"},
		{"[HomeScreen]\nPresentationMode=1\n", "1"},
		{"[HomeScreen]\nPresentationMode=0\n", "0"},
		{"[HomeScreen]\nPresentationMode=2\n", "0"},
		{"[HomeScreen]\nPresentationMode=yes\n", "0"},
		{"[Onboarding]\nPresentationMode=1\n", "0"},
	};
	for (const auto& [content, answer] : cases) {
		SCOPED_TRACE (content.value_or ("no file"));
		std::filesystem::remove (preferences.File ());
		if (content)
			WritePreferences (*content);
		RecordedReports quiet;
		WB::ScriptCallReply reply = page.CallFromPage ("isPresentationMode");
		ASSERT_TRUE (reply.resolved);
		EXPECT_EQ (reply.text, answer);
	}
}

TEST_F (WebAppGeneralExtension, LocalizationHasItsSectionsWithNumberedStrings)
{
	RecordedReports quiet; // strings that are not in the resources read as empty, with a warning
	// The direct call returns the value itself and not JSON text, so its structure can be walked.
	KR::Ref<WB::Base> result = page.Call ("getLocalization");
	// This refers into the result, which therefore has to stay alive for the rest of the test.
	const auto& sections = WB::As<WB::Array> (result).GetItemArray ();
	// The number is how many strings a section has. The order of the sections is checked as well.
	const std::vector<std::pair<const char*, std::size_t>> expected = {
		{"SideBar", 4}, {"Loading", 2}, {"News", 3},		{"NewsCard", 2}, {"Learn", 22},
		{"Update", 8},	{"Home", 15},	{"ProjectCard", 7}, {"Recent", 24},	 {"Display", 10},
	};
	// Fatal, because the loop uses the same index for both lists.
	ASSERT_EQ (sections.GetSize (), expected.size ());
	std::size_t total = 0;
	for (std::size_t i = 0; i < expected.size (); ++i) {
		SCOPED_TRACE (expected[i].first);
		const WB::Object& section = WB::As<WB::Object> (sections[i]);
		ASSERT_EQ (section.GetSize (), 2u);
		EXPECT_EQ (section.GetItemsInOrder ()[0].first, "name");
		EXPECT_EQ (section.GetItemsInOrder ()[1].first, "resources");
		EXPECT_EQ (WB::As<WB::Value> (section.GetItemTable ()["name"]).GetString (), expected[i].first);
		const auto& resources = WB::As<WB::Array> (section.GetItemTable ()["resources"]).GetItemArray ();
		ASSERT_EQ (resources.GetSize (), expected[i].second);
		for (std::size_t index = 0; index < resources.GetSize (); ++index) {
			const WB::Object& resource = WB::As<WB::Object> (resources[index]);
			EXPECT_EQ (resource.GetItemsInOrder ()[0].first, "id");
			EXPECT_EQ (resource.GetItemsInOrder ()[1].first, "res");
			const WB::Value& id = WB::As<WB::Value> (resource.GetItemTable ()["id"]);
			// Checked apart from the number, so that an id sent as text would not pass.
			EXPECT_EQ (id.GetType (), WB::Value::Type::Integer);
			// The numbering starts again at 1 in each section: SideBar has ids 1 to 4, and Loading
			// begins at 1 once more.
			EXPECT_EQ (id.GetInteger (), static_cast<int> (index + 1));
			EXPECT_TRUE (WB::As<WB::Value> (resource.GetItemTable ()["res"]).IsString ());
		}
		total += resources.GetSize ();
	}
	// The counts in the table add up to 97, so adding a string means changing both its section's
	// count and this sum.
	EXPECT_EQ (total, 97u);
}

TEST_F (WebAppGeneralExtension, NavigatesByExactNamesAndRefusesOtherNames)
{
	// Names must match exactly, including letter case: "home" switches, while "Home" and an empty
	// name are refused.
	struct Case {
		const char* target;
		std::optional<EntryId> id; // nothing: refused, the dialog is not asked to switch
	} cases[] = {
		{"home", HomeEntryId},	{"learn", LearnEntryId}, {"news", NewsEntryId},	  {"recent", RecentProjectsEntryId},
		{"Home", std::nullopt}, {"", std::nullopt},		 {"about", std::nullopt},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.target);
		// Without this, the switch of an earlier row would still be in the list.
		navigator.switches.clear ();
		// An unknown name is rejected, unlike an unsuitable address in openInBrowser, which
		// resolves without doing anything.
		EXPECT_EQ (page.CallFromPage ("navigate", "[\"" + std::string (c.target) + "\"]").resolved, c.id.has_value ());
		std::vector<EntryId> expected;
		if (c.id.has_value ())
			expected.push_back (*c.id);
		EXPECT_EQ (navigator.switches, expected);
	}
	navigator.switches.clear ();
	// A direct call lets the exception through, while the same kind of failure in a call from the
	// page becomes a rejection.
	EXPECT_THROW (page.Call ("navigate"), KR::NullReferenceException);
	EXPECT_FALSE (page.CallFromPage ("navigate", "[42]").resolved);
	// Neither of the two calls above may have reached the navigator.
	EXPECT_TRUE (navigator.switches.empty ());
}

TEST_F (WebAppGeneralExtension, AnnouncesTrimmedTextsPolitelyOrAssertivelyAndRejectsTheRest)
{
	// One or two texts are accepted, and the second must be exactly "polite" or "assertive". The
	// message is trimmed, and one that is blank after that still resolves but announces nothing.
	// Wrong types, a third argument or none at all are rejected.
	struct Case {
		const char* arguments;
		bool resolved;
		std::optional<WK::HeadlessBrowserEngine::Announcement> heard;
	} cases[] = {
		{R"(["1 project selected", "polite"])", true, {{"1 project selected", false}}},
		{R"(["  Removed 2 projects  ", "assertive"])", true, {{"Removed 2 projects", true}}},
		// Without a politeness the message waits its turn.
		{R"(["Presentation mode is on"])", true, {{"Presentation mode is on", false}}},
		// Nothing to say: nothing interrupts the screen reader.
		{R"(["   ", "assertive"])", true, std::nullopt},
		{R"(["text", "rude"])", false, std::nullopt},
		{R"(["text", "Polite"])", false, std::nullopt},
		{R"([42, "polite"])", false, std::nullopt},
		{R"(["text", 1])", false, std::nullopt},
		{R"(["text", "polite", "extra"])", false, std::nullopt},
		{R"([])", false, std::nullopt},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.arguments);
		// The engine's list keeps growing from row to row, so only the difference is compared.
		std::size_t before = page.Engine ().Announcements ().size ();
		WB::ScriptCallReply reply = page.CallFromPage ("announce", c.arguments);
		EXPECT_EQ (reply.resolved, c.resolved);
		const auto& heard = page.Engine ().Announcements ();
		// Fatal, because back () below needs an entry in the list.
		ASSERT_EQ (heard.size (), before + (c.heard ? 1 : 0));
		if (c.heard) {
			EXPECT_EQ (heard.back ().text, c.heard->text);
			EXPECT_EQ (heard.back ().assertive, c.heard->assertive);
		}
	}
}

}
