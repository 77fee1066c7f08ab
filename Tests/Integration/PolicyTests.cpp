#include "EngineFixture.hpp"
#include "IntegrationEnvironment.hpp"

#include "UserInterface/WebAppPolicy.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* contentServer = "http://127.0.0.1:4711";

// The control made with the web application's policy for a content server at `contentServer`.
// The page's own scripts here come from the tests (the engine's evaluation is not inline code);
// each row tries one way to run script or reach elsewhere and must leave `marker` as it was.
class ScriptPolicy : public EngineFixture, public testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
	std::string Policy () const override { return HS::UI::WebAppContentSecurityPolicy (contentServer); }
};

const std::pair<const char*, const char*> RefusedCases[] = {
	{"InlineScriptElement", "var s = document.createElement ('script'); s.textContent = 'top.marker = 13';"
							"document.body.appendChild (s);"},
	{"EventHandlerAttribute", "var i = document.createElement ('img'); i.setAttribute ('onerror', 'top.marker = 13');"
							  "i.src = 'data:,broken'; document.body.appendChild (i);"},
	{"JavaScriptLinkWithATab", "var a = document.createElement ('a'); a.href = 'java\\tscript:void (top.marker = 13)';"
							   "document.body.appendChild (a); a.click ();"},
	{"JavaScriptLinkAfterAControlCharacter",
	 "var a = document.createElement ('a'); a.setAttribute ('href', '\\u0001javascript:void (top.marker = 13)');"
	 "document.body.appendChild (a); a.click ();"},
	{"JavaScriptFormAction", "var f = document.createElement ('form'); f.action = 'javascript:void (top.marker = 13)';"
							 "var b = document.createElement ('button'); f.appendChild (b);"
							 "document.body.appendChild (f); b.click ();"},
	{"JavaScriptFrame", "var f = document.createElement ('iframe'); f.src = 'javascript:void (top.marker = 13)';"
						"document.body.appendChild (f);"},
	{"SourceDocumentFrame", "var f = document.createElement ('iframe');"
							"f.srcdoc = '<script>top.marker = 13<\\/script>'; document.body.appendChild (f);"},
	{"ObjectElement",
	 "var o = document.createElement ('object'); o.data = 'data:text/html,<script>top.marker=13</script>';"
	 "document.body.appendChild (o);"},
	{"BaseAddress", "var b = document.createElement ('base'); b.href = 'https://example.com/';"
					"document.head.appendChild (b); if (document.baseURI.startsWith ('https:')) top.marker = 13;"},
	{"StringAsCode",
	 "try { eval ('top.marker = 13'); } catch (e) {} try { new Function ('top.marker = 13') (); } catch (e) {}"},
};

TEST_P (ScriptPolicy, IsRefused)
{
	ASSERT_TRUE (Run (std::string ("window.marker = 42; ") + GetParam ().second + " return 1;").has_value ());
	HS::Integration::RunFor (std::chrono::milliseconds (500));
	EXPECT_TRUE (engine->ShowsDocument ());
	EXPECT_EQ (Run ("return [document.title, window.marker];"), std::optional<std::string> ("[\"App\",42]"));
	EXPECT_EQ (Run ("return hostApp.echo ('still');"), std::optional<std::string> ("\"still\""));
}

INSTANTIATE_TEST_SUITE_P (Engine, ScriptPolicy, testing::ValuesIn (RefusedCases),
						  [] (const testing::TestParamInfo<std::pair<const char*, const char*>>& info) {
							  return info.param.first;
						  });

// Requests: only the content server; pictures also as data and from the picture scheme. A
// refused request fails before it leaves (a TypeError), an allowed one fails for want of a
// server (also a TypeError), so the engine's own report tells them apart: `securitypolicyviolation`.
struct AddressCase {
	const char* name;
	const char* script; // resolves when the attempt is over
	bool allowed;
};

const AddressCase AddressCases[] = {
	{"FetchFromTheContentServer", "fetch ('http://127.0.0.1:4711/api/homescreen').catch (function () {})", true},
	{"FetchFromAnotherPort", "fetch ('http://127.0.0.1:4712/api/homescreen').catch (function () {})", false},
	{"FetchFromTheWeb", "fetch ('https://example.com/').catch (function () {})", false},
	{"FetchAFile", "fetch ('file:///etc/passwd').catch (function () {})", false},
	{"PictureFromTheContentServer",
	 "new Promise (function (done) { var i = new Image (); i.onload = i.onerror = done;"
	 " i.src = 'http://127.0.0.1:4711/uploads/a.svg'; })",
	 true},
	{"PictureAsData",
	 "new Promise (function (done) { var i = new Image (); i.onload = i.onerror = done;"
	 " i.src = 'data:image/gif;base64,R0lGODlhAQABAAAAACw='; })",
	 true},
	{"PictureFromTheWeb",
	 "new Promise (function (done) { var i = new Image (); i.onload = i.onerror = done;"
	 " i.src = 'https://example.com/a.png'; })",
	 false},
};

class Address : public EngineFixture, public testing::WithParamInterface<AddressCase> {
protected:
	std::string Policy () const override { return HS::UI::WebAppContentSecurityPolicy (contentServer); }
};

TEST_P (Address, IsAllowedOnlyWhereThePolicySays)
{
	const AddressCase& c = GetParam ();
	std::string script =
		std::string ("var violations = 0;"
					 "document.addEventListener ('securitypolicyviolation', function () { ++violations; });"
					 "return Promise.resolve (") +
		c.script +
		").then (function () { return new Promise (function (r) { setTimeout (r, 50); }); })"
		".then (function () { return violations; });";
	EXPECT_EQ (Run (script), std::optional<std::string> (c.allowed ? "0" : "1"));
}

INSTANTIATE_TEST_SUITE_P (Engine, Address, testing::ValuesIn (AddressCases),
						  [] (const testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

}
