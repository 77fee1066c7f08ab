/*
 * Drives a live WebKitGTK view and checks what crosses between page and host: calls on `hostApp`,
 * refused navigation, clicks, permissions, script errors, a lost web process and key presses. The
 * fixture tests run JavaScript with `Run` or `Error` and compare the JSON text it gives back, so
 * an expected string carries its quotes. The page lives in another process, so effects that answer
 * no call are awaited by running the main loop, either until a condition holds or for a fixed
 * time. The key mapping table is checked directly, without a page.
 */
#include "EngineFixture.hpp"

#include "KRUtils/BrowserTesting.hpp"
#include "Runner/Input.hpp"

#include "KR/GLibHandles.hpp"
#include "WK/Gtk/KeyMapping.hpp"
#include <initializer_list>

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

using testing::HasSubstr;

namespace {

// One call and its outcome. In each row exactly one of `resolved` and `rejection` is filled, and
// `name` becomes the test's suffix, so it has to be unique and made of letters and digits.
struct CallCase {
	const char* name;
	// A function body that must return the call's Promise; without the `return` the outcome of the
	// call would be lost.
	const char* body;
	// The JSON of the resolved value, or empty when the call must be rejected.
	const char* resolved;
	// Part of the error message; read only when `resolved` is empty.
	const char* rejection;
};

// The rows that use `postMessage` go past the `hostApp` functions to send what those would not. A
// message is the function name, a line break and a JSON array of arguments: `echo\n[1,` has a
// known name but broken JSON, and an object is no such text at all. `10n` is a BigInt, which JSON
// cannot express. A call without a result still expects the text `undefined`, never an empty
// string.
const CallCase CallCases[] = {
	{"OneArgumentIsTheValue", "return hostApp.echo ('x');", "\"x\"", ""},
	{"TwoArgumentsAreAnArray", "return hostApp.echo (1, 'b');", "[1,\"b\"]", ""},
	{"NoArgumentsAreAnEmptyReference", "return hostApp.echo ();", "undefined", ""},
	{"ObjectsTravel", "return hostApp.echo ({ a: [true, null, 2.5] });", "{\"a\":[true,null,2.5]}", ""},
	{"NoResultIsUndefined", "return hostApp.none ();", "undefined", ""},
	{"HostExceptionRejects", "return hostApp.fail ();", "", "broken"},
	{"UndecodableArgumentRejects", "return hostApp.echo (10n);", "", "Undecodable arguments"},
	{"UnknownNameRejects", "return window.webkit.messageHandlers.homeScreenHost0.postMessage ('missing\\n[]');", "",
	 "hostApp.missing is not a host function."},
	{"ArgumentsThatAreNoJsonReject", "return window.webkit.messageHandlers.homeScreenHost0.postMessage ('echo\\n[1,');",
	 "", "Undecodable arguments"},
	{"MessageOfAnotherShapeRejects",
	 "return window.webkit.messageHandlers.homeScreenHost0.postMessage ({ name: 'echo' });", "", "Undecodable call."},
};

// `WithParamInterface` adds only the parameter; `TestWithParam` would bring in a second
// `testing::Test` base beside the fixture's.
class HostCall : public EngineFixture, public testing::WithParamInterface<CallCase> {};

TEST_P (HostCall, IsAnsweredOrRejected)
{
	const CallCase& call = GetParam ();
	// An empty `resolved` selects the rejection branch, so a row expecting success must name some
	// text.
	if (*call.resolved != '\0') {
		EXPECT_EQ (Run (call.body), std::optional<std::string> (call.resolved));
	} else {
		std::optional<std::string> error = Error (call.body);
		// Stops here when the call resolved, because the next line reads the optional.
		ASSERT_TRUE (error.has_value ()) << "the call was not rejected";
		EXPECT_THAT (*error, HasSubstr (call.rejection));
	}
}

INSTANTIATE_TEST_SUITE_P (Engine, HostCall, testing::ValuesIn (CallCases),
						  [] (const testing::TestParamInfo<CallCase>& info) { return info.param.name; });

using Engine = EngineFixture;

// The key list is compared as one JSON text, so an extra name or another order fails too. The two
// assignments have a `try` each: one that throws must not keep the other from being attempted.
TEST_F (Engine, PublishesExactlyTheFunctionNamesAndNothingElse)
{
	EXPECT_EQ (Run ("return Object.keys (window.hostApp);"),
			   std::optional<std::string> ("[\"echo\",\"fail\",\"none\"]"));
	// The page cannot replace the object or its functions.
	EXPECT_EQ (Run ("try { window.hostApp = {}; } catch (e) {} try { hostApp.echo = null; } catch (e) {}"
					"return typeof hostApp.echo;"),
			   std::optional<std::string> ("\"function\""));
}

// One attempt to leave the document. The script is pasted between other statements, so it has to
// end with a semicolon.
struct NavigationCase {
	const char* name;
	// Script that tries to leave the document; %OTHER% is another file's URL.
	const char* script;
};

// The `javascript:` rows come in spellings that URL parsing accepts as the same scheme: a leading
// blank or control character, a tab inside, upper case. Their `void` keeps a script that does run
// from replacing the document, so the changed marker is what gives it away: 13 instead of 42. They
// write to `top` so that code running in a frame reaches the main window as well.
const NavigationCase NavigationCases[] = {
	{"AnotherFile", "location.href = '%OTHER%';"},
	{"SystemFile", "location.href = 'file:///etc/passwd';"},
	{"WebAddress", "location.href = 'https://example.com/';"},
	{"JavaScriptLink", "var a = document.createElement ('a'); a.href = ' javascript:\"<title>replaced</title>\"';"
					   "document.body.appendChild (a); a.click ();"},
	{"JavaScriptLinkWithATab", "var a = document.createElement ('a'); a.href = 'java\\tscript:void (top.marker = 13)';"
							   "document.body.appendChild (a); a.click ();"},
	{"JavaScriptLinkAfterAControlCharacter",
	 "var a = document.createElement ('a'); a.setAttribute ('href', '\\u0001javascript:void (top.marker = 13)');"
	 "document.body.appendChild (a); a.click ();"},
	{"JavaScriptLinkInUpperCase", "var a = document.createElement ('a'); a.href = 'JaVaScRiPt:void (top.marker = 13)';"
								  "document.body.appendChild (a); a.click ();"},
	{"SvgJavaScriptLink",
	 "var svg = document.createElementNS ('http://www.w3.org/2000/svg', 'svg');"
	 "var a = document.createElementNS ('http://www.w3.org/2000/svg', 'a');"
	 "a.setAttributeNS ('http://www.w3.org/1999/xlink', 'xlink:href', 'javascript:void (top.marker = 13)');"
	 "var r = document.createElementNS ('http://www.w3.org/2000/svg', 'rect');"
	 "r.setAttribute ('width', '10'); r.setAttribute ('height', '10'); a.appendChild (r); svg.appendChild (a);"
	 "document.body.appendChild (svg); r.dispatchEvent (new MouseEvent ('click', {bubbles: true, cancelable: true}));"},
	{"JavaScriptFormAction", "var f = document.createElement ('form'); f.action = 'javascript:void (top.marker = 13)';"
							 "var b = document.createElement ('button'); f.appendChild (b);"
							 "document.body.appendChild (f); b.click ();"},
	{"DetachedSvgJavaScriptLink",
	 "var a = document.createElementNS ('http://www.w3.org/2000/svg', 'a');"
	 "a.setAttributeNS ('http://www.w3.org/1999/xlink', 'xlink:href', 'javascript:void (top.marker = 13)');"
	 "a.dispatchEvent (new MouseEvent ('click', {bubbles: true, cancelable: true}));"},
	{"DetachedJavaScriptLinkClick",
	 "var a = document.createElement ('a'); a.href = 'javascript:void (top.marker = 13)'; a.click ();"},
	{"JavaScriptFormSubmitCall",
	 "var f = document.createElement ('form'); f.action = 'javascript:void (top.marker = 13)';"
	 "document.body.appendChild (f); f.submit ();"},
	{"JavaScriptFrame", "var f = document.createElement ('iframe'); f.src = 'javascript:void (top.marker = 13)';"
						"document.body.appendChild (f);"},
	{"JavaScriptFrameByAttribute",
	 "var f = document.createElement ('iframe'); f.setAttribute ('src', ' javascript:void (top.marker = 13)');"
	 "document.body.appendChild (f);"},
	{"JavaScriptFrameFromMarkup", "var d = document.createElement ('div');"
								  "d.innerHTML = '<iframe src=\"javascript:void (top.marker = 13)\"></iframe>';"
								  "document.body.appendChild (d);"},
	{"DataUrl", "location.href = 'data:text/html,<title>replaced</title>';"},
	{"NewWindow", "window.open ('https://example.com/', '_blank');"},
	{"FrameWithAnotherDocument", "var f = document.createElement ('iframe'); f.src = 'file:///etc/passwd';"
								 "document.body.appendChild (f);"},
};

class Navigation : public EngineFixture, public testing::WithParamInterface<NavigationCase> {};

TEST_P (Navigation, IsRefusedAndTheViewKeepsTheDocument)
{
	// The record of opened URLs lies outside the fixture, so it is emptied before the check at the
	// end relies on it.
	KRUtils::Testing::Reset ();
	std::string script = GetParam ().script;
	std::string other = DocumentUrl ("other.html", "");
	// Only the first placeholder is replaced, and 7 is its length; a script without one stays as
	// it is.
	if (std::size_t at = script.find ("%OTHER%"); at != std::string::npos)
		script.replace (at, 7, other);
	// The marker is set before the attempt. The returned 1 proves that the script ran to its end;
	// one that threw early would otherwise look like a refused navigation.
	ASSERT_TRUE (Run ("window.marker = 42; " + script + " return 1;").has_value ());
	// A navigation starts after the script has returned, and a refused one gives no signal to wait
	// for, so it gets a fixed time to show.
	HS::Integration::RunFor (std::chrono::milliseconds (500));

	EXPECT_TRUE (engine->ShowsDocument ()) << webkit_web_view_get_uri (View ());
	// The same document, not a reloaded one, still talking to the host.
	EXPECT_EQ (Run ("return [document.title, window.marker];"), std::optional<std::string> ("[\"App\",42]"));
	EXPECT_EQ (Run ("return hostApp.echo ('still');"), std::optional<std::string> ("\"still\""));
	EXPECT_TRUE (KRUtils::Testing::OpenedUrls ().empty ()) << "a script opened the system browser";
}

INSTANTIATE_TEST_SUITE_P (Engine, Navigation, testing::ValuesIn (NavigationCases),
						  [] (const testing::TestParamInfo<NavigationCase>& info) { return info.param.name; });

// A changed fragment is a navigation within the same document and must pass where the cases above
// are refused.
TEST_F (Engine, RouteChangesStayInTheDocument)
{
	ASSERT_TRUE (Run ("location.hash = '#/other'; return 1;").has_value ());
	HS::Integration::RunFor (std::chrono::milliseconds (200));
	EXPECT_TRUE (engine->ShowsDocument ());
	EXPECT_EQ (Run ("return location.hash;"), std::optional<std::string> ("\"#/other\""));
}

// The click is made of GDK events, so it reaches WebKit as user input and not as a script's `click
// ()`.
TEST_F (Engine, AWebLinkTheUserClicksOpensInTheSystemBrowser)
{
	KRUtils::Testing::Reset ();
	// A click in the middle of the link over the top left corner.
	GtkWidget* view = GTK_WIDGET (View ());
	GdkWindow* window = gtk_widget_get_window (view);
	// A widget has no GDK window until it is realized.
	ASSERT_NE (window, nullptr);
	// A link is followed only after both a press and a release, in this order.
	for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
		KR::GLibHandle<GdkEvent, gdk_event_free> owned (gdk_event_new (type));
		GdkEvent* event = owned.Get ();
		// `gdk_event_free` drops a reference to the window, while the widget only lent it; the
		// added reference keeps the two balanced.
		event->button.window = GDK_WINDOW (g_object_ref (window));
		event->button.time = GDK_CURRENT_TIME;
		event->button.x = 50;
		event->button.y = 50;
		event->button.button = GDK_BUTTON_PRIMARY;
		// GDK reports the buttons held just before the event: none for the press, the first button
		// for the release.
		event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
		gdk_event_set_device (event, gdk_seat_get_pointer (gdk_display_get_default_seat (gdk_display_get_default ())));
		gtk_main_do_event (event);
	}
	// The web process handles the click later. This has to be an assertion, as `front ()` must not
	// be called on an empty list.
	ASSERT_TRUE (
		HS::Integration::RunUntil ([] { return !KRUtils::Testing::OpenedUrls ().empty (); }, std::chrono::seconds (5)));
	EXPECT_EQ (KRUtils::Testing::OpenedUrls ().front (), "https://example.com/page");
	EXPECT_TRUE (engine->ShowsDocument ());
}

TEST_F (Engine, PermissionRequestsAreDenied)
{
	EXPECT_EQ (Run ("return await Notification.requestPermission ();"), std::optional<std::string> ("\"denied\""));
	// Both callbacks resolve, so the Promise settles whichever way the request goes. Code 1 is the
	// standard's PERMISSION_DENIED; another failure, such as an unavailable position, would give a
	// different number.
	EXPECT_EQ (Run ("return await new Promise (function (resolve) {"
					"  navigator.geolocation.getCurrentPosition (function () { resolve ('granted'); },"
					"    function (error) { resolve (error.code); }); });"),
			   std::optional<std::string> ("1"));
}

// A million paths for a function that ignores them: refused before the host decodes anything,
// while the window keeps answering.
TEST_F (Engine, AHugeCallIsRefusedAtOnce)
{
	auto start = std::chrono::steady_clock::now ();
	// Both outcomes become text, so a call that was accepted reads `resolved`. The 60 seconds only
	// bound the wait, leaving a slow answer to be measured; the limit that counts is the two
	// seconds below, which include building the array in the page.
	std::optional<std::string> outcome =
		HS::Integration::Evaluate (View (),
								   "var paths = []; for (var i = 0; i < 1000000; ++i) paths.push ('/home/user/p' + i);"
								   "return hostApp.none (paths).then (function () { return 'resolved'; },"
								   "  function (error) { return error.message; });",
								   std::chrono::seconds (60));
	auto took = std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::steady_clock::now () - start);
	std::cout << "a call with a million paths answered after " << took.count () << " ms\n";
	ASSERT_TRUE (outcome.has_value ());
	EXPECT_NE (outcome->find ("too large"), std::string::npos) << *outcome;
	EXPECT_LT (took, std::chrono::seconds (2));
	EXPECT_EQ (Run ("return hostApp.echo ('still');"), std::optional<std::string> ("\"still\""));
}

TEST_F (Engine, ScriptErrorsAreLoggedNotRaised)
{
	browser->ExecuteScript ("throw new Error ('boom');");
	EXPECT_TRUE (HS::Integration::RunUntil (
		[&] {
			return std::any_of (warnings.begin (), warnings.end (),
								[] (const std::string& text) { return text.find ("boom") != std::string::npos; });
		},
		std::chrono::seconds (5)));
	// A later script must still run after the error.
	browser->ExecuteScript ("window.ran = 'yes';");
	EXPECT_TRUE (
		HS::Integration::RunUntil ([&] { return Run ("return window.ran;") == "\"yes\""; }, std::chrono::seconds (5)));
}

// Messages reach an async `onMessage`, whose Promise the engine cannot hand back as a result; that
// is no failure. Only a script that throws is reported, and once.
TEST_F (Engine, OnlyAScriptThatThrowsIsReported)
{
	// The exact count below may include only reports made from here on.
	warnings.clear ();
	browser->ExecuteScript ("window.onMessage = async function (message) { window.got = message; };");
	browser->ExecuteScript ("window.onMessage ('reinit')");
	browser->ExecuteScript ("throw new Error ('thrown once');");
	browser->ExecuteScript ("window.ran = 'yes';");
	// `ran` is set by the last script, so seeing it means the throwing one had its turn; until
	// then the expression gives `null`.
	ASSERT_TRUE (HS::Integration::RunUntil (
		[&] { return Run ("return window.ran === 'yes' ? window.got : null;") == "\"reinit\""; },
		std::chrono::seconds (5)));
	// The condition never holds, so this just runs the main loop for 200 ms, time for a surplus
	// report to arrive before the count.
	HS::Integration::RunUntil ([] { return false; }, std::chrono::milliseconds (200));
	ASSERT_EQ (warnings.size (), 1u) << testing::PrintToString (warnings);
	EXPECT_THAT (warnings[0], HasSubstr ("thrown once"));
}

TEST_F (Engine, ADeadWebProcessIsReportedAndThePageLoadedAgain)
{
	// The marker lives only in this page's window; its absence later tells a fresh load from the
	// old page.
	ASSERT_TRUE (Run ("window.marker = 7; return 1;").has_value ());
	webkit_web_view_terminate_web_process (View ());
	ASSERT_TRUE (HS::Integration::RunUntil ([&] { return engine->GetWebProcessTerminations () == 1; },
											std::chrono::seconds (10)));
	EXPECT_TRUE (std::any_of (warnings.begin (), warnings.end (),
							  [] (const std::string& text) { return text.find ("web process") != std::string::npos; }));
	// The new page has to be ready before scripts are run in it. It must come back at its route
	// and with `hostApp` working.
	ASSERT_TRUE (WaitForDocument ());
	EXPECT_TRUE (engine->ShowsDocument ());
	EXPECT_EQ (Run ("return [window.marker === undefined, location.hash];"),
			   std::optional<std::string> ("[true,\"#/start\"]"));
	EXPECT_EQ (Run ("return hostApp.echo ('back');"), std::optional<std::string> ("\"back\""));
}

TEST_F (Engine, KeyHooksSeeGdkKeysAndKeepWhatTheyKeep)
{
	std::vector<WK::BrowserKeyboardEventArg> seen;
	// Keeps `p` from the page and passes on the rest, so the hook should see three keys and the
	// page two.
	browser->AppendKeyboardEventHook ([&] (const WK::BrowserBase&, const WK::BrowserKeyboardEventArg& key) {
		seen.push_back (key);
		return key.character == 'p' ? WK::BrowserBase::KeyEventResult::KeepFromPage
									: WK::BrowserBase::KeyEventResult::PassToPage;
	});
	GtkWidget* view = GTK_WIDGET (View ());
	gtk_widget_grab_focus (view);
	HS::Integration::PressKey (view, GDK_KEY_p, GDK_CONTROL_MASK);
	HS::Integration::PressKey (view, GDK_KEY_F15, GdkModifierType (0));
	HS::Integration::PressKey (view, GDK_KEY_Q, GDK_SHIFT_MASK);
	ASSERT_EQ (seen.size (), 3u);
	EXPECT_EQ (seen[0].character, U'p');
	EXPECT_EQ (seen[0].modifiers, WK::BrowserKeyboardEventArg::CtrlModifier);
	// F15 by the rule of the mapping table below: -(15 + 15) = -30.
	EXPECT_EQ (seen[1].specialKey, -30);
	EXPECT_EQ (seen[2].character, U'Q');
	EXPECT_EQ (seen[2].modifiers, WK::BrowserKeyboardEventArg::ShiftModifier);
	// The page hears of keys later than the hook does. The count alone could be met by `p` and
	// `F15`, so the names are compared afterwards.
	ASSERT_TRUE (
		HS::Integration::RunUntil ([&] { return Run ("return keys.length;") == "2"; }, std::chrono::seconds (5)))
		<< Run ("return keys;").value_or ("?");
	EXPECT_EQ (Run ("return keys;"), std::optional<std::string> ("[\"F15\",\"Q\"]"));
}

// A key and what it must map to; each row fills either `special` or `character` and leaves the
// other 0.
struct KeyCase {
	guint keyval;
	GdkModifierType state;
	KR::Int32 special;
	KR::UniChar character;
	KR::UInt32 modifiers;
};

TEST (KeyMapping, GivesTheToolkitsCodes)
{
	// Function key n maps to -(n + 15): F1 to -16, F16 to -31. Shift counts 4 and Ctrl 8, so both
	// give 12. The character comes from the key value, so `Z` stays upper case and Shift is
	// reported besides.
	const KeyCase cases[] = {
		{GDK_KEY_F1, GdkModifierType (0), -16, 0, 0},
		{GDK_KEY_F5, GdkModifierType (0), -20, 0, 0},
		{GDK_KEY_F15, GDK_SHIFT_MASK, -30, 0, 4},
		{GDK_KEY_F16, GdkModifierType (0), -31, 0, 0},
		{GDK_KEY_Return, GdkModifierType (0), WK::Gtk::SpecialKey::Return, 0, 0},
		{GDK_KEY_Left, GDK_CONTROL_MASK, WK::Gtk::SpecialKey::Left, 0, 8},
		{GDK_KEY_c, GDK_CONTROL_MASK, 0, U'c', 8},
		{GDK_KEY_Z, GdkModifierType (GDK_CONTROL_MASK | GDK_SHIFT_MASK), 0, U'Z', 12},
		{GDK_KEY_odiaeresis, GdkModifierType (0), 0, U'ö', 0},
		{GDK_KEY_space, GdkModifierType (0), 0, U' ', 0},
	};
	for (const KeyCase& key : cases) {
		std::optional<WK::BrowserKeyboardEventArg> arg = WK::Gtk::ToKeyboardEventArg (key.keyval, key.state);
		ASSERT_TRUE (arg.has_value ()) << key.keyval;
		EXPECT_EQ (arg->specialKey, key.special) << key.keyval;
		EXPECT_EQ (arg->character, key.character) << key.keyval;
		EXPECT_EQ (arg->modifiers, key.modifiers) << key.keyval;
	}
	// A modifier pressed alone is no key event for the hooks.
	EXPECT_FALSE (WK::Gtk::ToKeyboardEventArg (GDK_KEY_Control_L, GDK_CONTROL_MASK).has_value ());
}

}

namespace {

TEST_F (Engine, ADocumentInAFolderWithABlankHashAndPercentIsTheDocument)
{
	// Each special character tests the encoding: the blank becomes `%20`, `#` becomes `%23` and
	// the literal `%` becomes `%25`, giving `a%20b%23c%2520d`.
	std::filesystem::path folder = Desktop ().GetDocumentFolder () / "a b#c%20d";
	std::filesystem::create_directories (folder);
	std::filesystem::copy_file (Desktop ().GetDocumentFolder () / "app.html", folder / "app.html",
								std::filesystem::copy_options::overwrite_existing);
	KR::GCharHandle uri (g_filename_to_uri ((folder / "app.html").c_str (), nullptr, nullptr));
	// The route is added after the path is encoded, so that its `#` starts the fragment while the
	// one in the folder name does not.
	browser->LoadUrl ((std::string (uri.Get ()) + "#/learn").c_str ());
	ASSERT_TRUE (WaitForDocument ());
	EXPECT_EQ (Run ("return [document.title, location.hash];"), std::optional<std::string> ("[\"App\",\"#/learn\"]"));
	EXPECT_EQ (Run ("return hostApp.echo ('here');"), std::optional<std::string> ("\"here\""));
	// The same folder name unencoded is another file.
	ASSERT_TRUE (Run ("location.href = location.href.replace ('a%20b%23c%2520d', 'a b'); return 1;").has_value ());
	HS::Integration::RunFor (std::chrono::milliseconds (300));
	EXPECT_TRUE (engine->ShowsDocument ());
}

}
