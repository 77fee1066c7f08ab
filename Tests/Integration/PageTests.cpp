// The module's four web pages in the real engine: the embedded document, the real extensions and
// a real window, with recording host services.
#include "IntegrationEnvironment.hpp"
#include "KRUtils/BrowserTesting.hpp"
#include "Runner/HomeScreenSession.hpp"
#include "Runner/Input.hpp"
#include "Runner/ProcessTree.hpp"
#include "UserInterface/WebAppPage.hpp"
#include "WK/Dialog.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"
#include "WK/PictureAllowList.hpp"
#include "WK/SimpleTab.hpp"
#include "WK/TabPage.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

using testing::HasSubstr;

namespace {

const char* const Routes[] = {"home", "recent", "learn", "news"};

// Builds the text that evaluating an array of these names yields, so the two can be compared as
// strings: two names a and b give ["a","b"] and an empty list gives []. Names are not escaped, so
// one with a quote or a backslash would not match.
std::string NamesAsJson (const std::vector<KR::UniString>& names)
{
	std::string json = "[";
	// The text starts one character long, so a size above 1 means a name is already in and a comma
	// is due.
	for (const KR::UniString& name : names)
		json += (json.size () > 1 ? ",\"" : "\"") + name.ToUtf8 () + "\"";
	return json + "]";
}

// One host record and one session serve the whole suite, so pages booted by one test are still
// booted in the next, and globals a script leaves in a window stay there. Each test therefore
// waits for the pages it needs and puts back what it changes in the record.
class Page : public testing::Test {
protected:
	static void SetUpTestSuite ()
	{
		// The record comes first and is filled before the session is built on it by reference.
		// Presenting the dialog last gives the finished session its window.
		record = std::make_unique<HS::Integration::HostRecord> ();
		record->specFolder = Desktop ().GetSpecFolder ();
		record->recentList.projects.emplace_back ("Harbour tower", "/projects/harbour-tower.pln", "pln", 1700000000, "",
												  12345678, false, false);
		session = std::make_unique<HS::Integration::HomeScreenSession> (HS::Integration::SessionOptions (), *record);
		Desktop ().GetBackend ().GetPresenter ().Present (session->GetDialog ());
	}

	static void TearDownTestSuite ()
	{
		// The session was given a reference to the record, so it has to go first.
		session.reset ();
		record.reset ();
	}

	// Null both for a route without an engine and for an engine whose view has not been made yet,
	// as happens with pages that were not shown.
	static WebKitWebView* View (const std::string& route)
	{
		WK::Gtk::WebKitBrowserEngine* engine = session->FindEngine (route);
		return engine != nullptr ? engine->GetView () : nullptr;
	}

	// The body is run as a function body: it needs a return to give a value, and a returned
	// promise is awaited. The value comes back as JSON text, so the string undefined arrives with
	// its quotes and the number 41 as plain 41. The tests take an empty optional as a failed
	// evaluation.
	static std::optional<std::string> Run (const std::string& route, const std::string& body)
	{
		return HS::Integration::Evaluate (View (route), body);
	}

	// A hidden page loads when first shown, so waiting for one shows it.
	static bool WaitForBoot (const std::string& route)
	{
		// This leaves the route's page in front, so a test that needs another page there has to
		// call Show again afterwards.
		session->Show (route);
		return HS::Integration::WaitForBoot (session->FindEngine (route));
	}

	static std::unique_ptr<HS::Integration::HostRecord> record;
	static std::unique_ptr<HS::Integration::HomeScreenSession> session;
};

std::unique_ptr<HS::Integration::HostRecord> Page::record;
std::unique_ptr<HS::Integration::HomeScreenSession> Page::session;

TEST_F (Page, EachPageBootsInOneWebProcessWithOnlyItsOwnFunctions)
{
	ASSERT_EQ (session->GetEngines ().size (), 4u);
	for (const char* route : Routes) {
		SCOPED_TRACE (route);
		ASSERT_TRUE (WaitForBoot (route));
		// Both sides are compared as text, so the order of the functions must match as well as
		// their names.
		EXPECT_EQ (Run (route, "return Object.keys (window.hostApp);"),
				   NamesAsJson (session->FindEngine (route)->GetFunctionNames ()));
	}
	// The loop above would also pass if all engines were given one and the same list; these two
	// checks rule that out, once by the lists and once from inside a page.
	EXPECT_NE (session->FindEngine ("news")->GetFunctionNames (), session->FindEngine ("home")->GetFunctionNames ());
	EXPECT_EQ (Run ("news", "return typeof hostApp.getRecentProjects;"), std::optional<std::string> ("\"undefined\""));
	// Counted after the loop has booted all four pages, as an earlier count could miss a process
	// still to come.
	EXPECT_EQ (HS::Integration::CountWebProcesses (), 1);
}

// The pages share one web process: the one in front loads alone, a hidden one when first shown.
TEST_F (Page, HiddenPagesLoadWhenFirstShown)
{
	// A session of its own is needed here: in the shared one, earlier tests may already have shown
	// the hidden pages. The record is declared before the session and so outlives it.
	HS::Integration::HostRecord ownRecord;
	ownRecord.specFolder = Desktop ().GetSpecFolder ();
	HS::Integration::HomeScreenSession own (HS::Integration::SessionOptions (), ownRecord);
	Desktop ().GetBackend ().GetPresenter ().Present (own.GetDialog ());
	WK::Gtk::WebKitBrowserEngine* home = own.FindEngine ("home");
	WK::Gtk::WebKitBrowserEngine* learn = own.FindEngine ("learn");
	ASSERT_TRUE (home != nullptr && learn != nullptr);
	// Right after presenting, the page in front has both a view and a document URL, and the hidden
	// one has no view.
	EXPECT_FALSE (home->GetDocumentUrl ().IsEmpty ());
	EXPECT_NE (home->GetView (), nullptr);
	EXPECT_EQ (learn->GetView (), nullptr) << "the page in front starts alone";
	ASSERT_TRUE (HS::Integration::WaitForBoot (home));
	// Runs the main loop a little longer, so that a load wrongly started by the first page's boot
	// would have time to show up in the URL.
	HS::Integration::RunFor (std::chrono::milliseconds (200));
	EXPECT_TRUE (learn->GetDocumentUrl ().IsEmpty ()) << "Learn waits until it is shown";
	// A moment after the page in front booted, while idle.
	ASSERT_TRUE (HS::Integration::RunUntil ([&] { return learn->GetView () != nullptr; }, std::chrono::seconds (5)))
		<< "its view is made once the page in front has booted";
	// A hidden page passes through three states: no view, a view without a document, and a loading
	// document. The idle moment brings it to the second, and Show to the third.
	EXPECT_TRUE (learn->GetDocumentUrl ().IsEmpty ()) << "with no document yet";
	ASSERT_TRUE (own.Show ("learn"));
	// The view is placed where the page's browser control is, in the window, and is keyboard-reachable.
	GtkWidget* placeholder = gtk_widget_get_parent (learn->GetWidget ());
	ASSERT_NE (placeholder, nullptr);
	const WK::Panel* learnPage = nullptr;
	// Finds the page from its engine: the one whose item 1 holds learn's engine. A page may lack
	// that item, so the record is checked for null before it is used.
	for (const WK::Panel* page : own.GetPages ()) {
		if (page->FindRecord (1) != nullptr && page->FindRecord (1)->browserEngine.get () == learn)
			learnPage = page;
	}
	ASSERT_NE (learnPage, nullptr);
	EXPECT_EQ (placeholder, Desktop ().GetBackend ().GetPresenter ().GetItemContentWidget (*learnPage, 1));
	EXPECT_TRUE (gtk_widget_get_visible (learn->GetWidget ()));
	EXPECT_TRUE (gtk_widget_get_can_focus (learn->GetWidget ()));
	ASSERT_TRUE (HS::Integration::WaitForBoot (learn));
	EXPECT_TRUE (learn->GetDocumentUrl ().EndsWith ("#/learn"));
}

// The style block's faces: every weight the styles use is embedded and decodes in the engine.
TEST_F (Page, TheWebFontsWeightsLoad)
{
	ASSERT_TRUE (WaitForBoot ("home"));
	// Waits for pending font loads, then keeps the loaded faces of the family, drops repeated
	// weights and sorts the rest. Two loaded faces of weight 400 thus count once, and a weight no
	// text has used stays unloaded and would be missing from the result.
	EXPECT_EQ (Run ("home", "await document.fonts.ready;"
							"return Array.from (document.fonts).filter (function (f) {"
							"  return f.family.indexOf ('Proxima Nova') >= 0 && f.status === 'loaded'; })"
							".map (function (f) { return f.weight; })"
							".filter (function (w, i, all) { return all.indexOf (w) === i; }).sort ().join (' ');"),
			   std::optional<std::string> ("\"400 500 700\""));
	// Looks at the faces of all families. A broken face could hide in the check above when another
	// face of the same weight had loaded.
	EXPECT_EQ (Run ("home", "return Array.from (document.fonts).filter (function (f) {"
							"  return f.status === 'error'; }).length;"),
			   std::optional<std::string> ("0"));
}

TEST_F (Page, HostResultsResolveAndHostErrorsReject)
{
	ASSERT_TRUE (WaitForBoot ("recent"));
	// The result is the JSON text of the whole list, so the test looks for one member in it and
	// does not depend on the other fields.
	std::optional<std::string> projects = Run ("recent", "return hostApp.getRecentProjects ();");
	ASSERT_TRUE (projects.has_value ());
	EXPECT_THAT (*projects, HasSubstr ("\"name\":\"Harbour tower\""));
	std::optional<std::string> error =
		HS::Integration::EvaluateError (View ("recent"), "return hostApp.getSettings ('no_such_option');");
	ASSERT_TRUE (error.has_value ());
	EXPECT_THAT (*error, HasSubstr ("Invalid Project Opening Option!"));
	// Posts straight to the message handler, because hostApp has no function of that name to call.
	// The message is the function name, a newline and the arguments as a JSON array; the doubled
	// backslash leaves the newline escape for the script to read.
	error = HS::Integration::EvaluateError (
		View ("recent"), "return window.webkit.messageHandlers.homeScreenHost0.postMessage ('noSuchFunction\\n[]');");
	ASSERT_TRUE (error.has_value ());
	EXPECT_THAT (*error, HasSubstr ("noSuchFunction is not a host function"));
}

TEST_F (Page, ARecentProjectsPictureLoadsInTheAppDocument)
{
	// The host names its pictures with URLs of the picture scheme; the module passes them on and
	// the app document (with its own security policy) shows them.
	std::filesystem::path picture = Desktop ().GetRoot () / "page-pictures" / "harbour.svg";
	// An output stream does not create missing folders, so the folder is made first.
	std::filesystem::create_directories (picture.parent_path ());
	// The stream is a temporary and closes at the end of this statement, so the file is complete
	// before it is put on the list. The width of 41 is what the page must report later.
	std::ofstream (picture) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"41\" height=\"20\">"
							   "<rect width=\"41\" height=\"20\" fill=\"#369\"/></svg>";
	KR::UniString url = WK::PictureAllowList::Shared ().Allow (picture);
	ASSERT_FALSE (url.IsEmpty ());
	// Added at the end, where the script's projects.length - 1 finds it and the pop_back below
	// takes off just this entry.
	record->recentList.projects.emplace_back ("Pictured", "/projects/pictured.pln", "pln", 1700000000, url, 1, false,
											  false);
	ASSERT_TRUE (WaitForBoot ("recent"));
	// The promise settles either way: with the natural width of 41 when the picture loads, or with
	// -1 when it fails, so a refused picture shows up as a wrong number instead of a hang.
	EXPECT_EQ (Run ("recent", "return hostApp.getRecentProjects ().then (function (projects) {\n"
							  "  return new Promise (function (resolve) {\n"
							  "    var image = new Image ();\n"
							  "    image.onload = function () { resolve (image.naturalWidth); };\n"
							  "    image.onerror = function () { resolve (-1); };\n"
							  "    image.src = projects[projects.length - 1].thumbnail;\n"
							  "  });\n"
							  "});"),
			   std::optional<std::string> ("41"));
	// The record is shared by the suite and the allow list by the process, so both are put back
	// for the tests that follow.
	record->recentList.projects.pop_back ();
	WK::PictureAllowList::Shared ().Clear ();
}

TEST_F (Page, ARecentListChangeReachesThePagesListener)
{
	// The pages' own listeners sit behind window.onMessage; a recording wrapper sees what reaches it.
	const char* record =
		"window.seenMessages = []; var next = window.onMessage;"
		"window.onMessage = function (m) { seenMessages.push (m.key + ':' + m.type); return next (m); };"
		"return typeof next;";
	// Each page must have booted before it is wrapped, so that next is the page's own listener.
	// The check for a function proves that there was one to pass messages on to.
	for (const char* route : {"home", "recent"}) {
		ASSERT_TRUE (WaitForBoot (route));
		ASSERT_EQ (Run (route, record), std::optional<std::string> ("\"function\""));
	}
	// The class name is needed because the local script text named record hides the static member.
	Page::record->NotifyRecentListChanged ();
	// The notification reaches the pages asynchronously, so the list is polled for up to five
	// seconds. An exact match also shows that the message came once.
	EXPECT_TRUE (HS::Integration::RunUntil (
		[] { return Run ("recent", "return seenMessages;") == "[\"recent:reinit\"]"; }, std::chrono::seconds (5)))
		<< Run ("recent", "return seenMessages;").value_or ("?");
	EXPECT_EQ (Run ("home", "return seenMessages;"), std::optional<std::string> ("[\"home:reinit\"]"));
	// Learn was not wrapped, and the globals set in the other two pages do not appear in its
	// window.
	EXPECT_EQ (Run ("learn", "return typeof window.seenMessages;"), std::optional<std::string> ("\"undefined\""));
}

TEST_F (Page, NavigationAwayIsRefusedAndThePageStays)
{
	ASSERT_TRUE (WaitForBoot ("learn"));
	// Clears the URLs noted by earlier tests, so the check at the end counts what these attempts
	// opened.
	KRUtils::Testing::Reset ();
	const char* attempts[] = {
		"location.href = location.href.replace ('WebApp.html', 'Other.html');",
		"location.href = 'file:///etc/passwd';",
		"location.href = 'https://example.com/';",
		("var a = document.createElement ('a'); a.href = 'javascript:\"replaced\"'; document.body.appendChild (a); "
		 "a.click ();"),
		"location.href = 'data:text/html,replaced';",
		"window.open ('https://example.com/');",
	};
	for (const char* attempt : attempts) {
		SCOPED_TRACE (attempt);
		// The marker is set in the same evaluation as the attempt. A reload or a replaced document
		// would start with fresh globals and lose the 5.
		ASSERT_TRUE (Run ("learn", std::string ("window.marker = 5; ") + attempt + " return 1;").has_value ());
		// A navigation begins after the script has returned, so the main loop runs for 400 ms
		// before the page is checked. With six attempts the test spends at least 2.4 seconds here.
		HS::Integration::RunFor (std::chrono::milliseconds (400));
		EXPECT_TRUE (session->FindEngine ("learn")->ShowsDocument ());
		EXPECT_EQ (Run ("learn", "return [window.isInitialized, window.marker, location.hash];"),
				   std::optional<std::string> ("[true,5,\"#/learn\"]"));
	}
	// Refusing inside the view is not enough: none of the addresses may have been passed on to be
	// opened outside it either.
	EXPECT_TRUE (KRUtils::Testing::OpenedUrls ().empty ());
}

TEST_F (Page, ANavigatorClickInTheWindowShowsThatPage)
{
	// Learn is booted first and home then brought to the front, so the click has a real change to
	// make and does not depend on a page load.
	ASSERT_TRUE (WaitForBoot ("learn"));
	ASSERT_TRUE (session->Show ("home"));
	WK::Dialog& dialog = session->GetDialog ();
	WK::Gtk::GtkPresenter& presenter = Desktop ().GetBackend ().GetPresenter ();
	// Zero stands for a route without a button.
	short button = session->FindNavigatorButton ("Learn");
	ASSERT_NE (button, 0);
	WK::TabPage* learn = session->FindPage ("learn");
	ASSERT_NE (learn, nullptr);
	WK::SimpleTab tabs (dialog, 1);
	ASSERT_NE (tabs.GetSelectedItem (), learn->GetTabItem ());

	GtkWidget* widget = presenter.GetItemContentWidget (dialog, button);
	// A widget that is not mapped is not on screen and cannot take a pointer click.
	ASSERT_TRUE (widget != nullptr && gtk_widget_get_mapped (widget));
	HS::Integration::Click (widget);
	HS::Integration::RunFor (std::chrono::milliseconds (100));

	EXPECT_EQ (tabs.GetSelectedItem (), learn->GetTabItem ());
	// The tab control is item 1 of the dialog and is shown as a GtkStack. The panel's parent must
	// be the visible child, which ties the model's selection to what is on screen.
	GtkWidget* shown = gtk_stack_get_visible_child (GTK_STACK (presenter.GetItemContentWidget (dialog, 1)));
	EXPECT_EQ (gtk_widget_get_parent (presenter.GetPanelWidget (*learn)), shown);
	EXPECT_TRUE (gtk_widget_get_mapped (GTK_WIDGET (View ("learn"))));
	EXPECT_FALSE (gtk_widget_get_mapped (GTK_WIDGET (View ("home"))));
	// The entry of the shown page is the checked one, for screen readers too.
	GtkWidget* home = presenter.GetItemContentWidget (dialog, session->FindNavigatorButton ("Home"));
	ASSERT_TRUE (GTK_IS_TOGGLE_BUTTON (widget) && GTK_IS_TOGGLE_BUTTON (home));
	EXPECT_TRUE (gtk_toggle_button_get_active (GTK_TOGGLE_BUTTON (widget)));
	EXPECT_FALSE (gtk_toggle_button_get_active (GTK_TOGGLE_BUTTON (home)));
	// Clicking the current page once more leaves it checked.
	HS::Integration::Click (widget);
	// A GtkToggleButton flips its own state when clicked, so the second click would uncheck the
	// entry unless the state is set again afterwards.
	HS::Integration::RunFor (std::chrono::milliseconds (100));
	EXPECT_TRUE (gtk_toggle_button_get_active (GTK_TOGGLE_BUTTON (widget)));
}

TEST_F (Page, TheKeyFilterKeepsBrowserShortcutsFromThePage)
{
	// Keys go to the page that is shown.
	ASSERT_TRUE (WaitForBoot ("learn"));
	ASSERT_TRUE (session->Show ("learn"));
	HS::Integration::RunFor (std::chrono::milliseconds (100));
	GtkWidget* view = GTK_WIDGET (View ("learn"));
	// The listener is registered for the capture phase, so it sees a key before handlers further
	// down the page could stop it.
	ASSERT_TRUE (Run ("learn", "window.seenKeys = []; document.addEventListener ('keydown', function (e) {"
							   " seenKeys.push ((e.ctrlKey ? 'Ctrl+' : '') + e.key); }, true); return 1;")
					 .has_value ());
	gtk_widget_grab_focus (view);
	// The key that may pass is sent last. Once Ctrl+C has arrived, a Ctrl+P or F5 that got through
	// would already be in the list, so a length of 1 is conclusive.
	HS::Integration::PressKey (view, GDK_KEY_p, GDK_CONTROL_MASK);
	HS::Integration::PressKey (view, GDK_KEY_F5, GdkModifierType (0));
	HS::Integration::PressKey (view, GDK_KEY_c, GDK_CONTROL_MASK);
	EXPECT_TRUE (HS::Integration::RunUntil ([&] { return Run ("learn", "return seenKeys.length;") == "1"; },
											std::chrono::seconds (5)));
	EXPECT_EQ (Run ("learn", "return seenKeys;"), std::optional<std::string> ("[\"Ctrl+c\"]"));
}

TEST_F (Page, ResizingTheWindowResizesTheModelAndThePages)
{
	WK::Dialog& dialog = session->GetDialog ();
	GtkWindow* window = Desktop ().GetBackend ().GetPresenter ().GetWindow (dialog);
	WK::Point before = dialog.GetSize ();
	gtk_window_resize (window, before.GetX () + 100, before.GetY () + 60);
	// The window takes the new size later, when the main loop handles it, so the model is polled
	// until it has grown by 100 and 60.
	ASSERT_TRUE (HS::Integration::RunUntil (
		[&] { return dialog.GetSize () == WK::Point (before.GetX () + 100, before.GetY () + 60); },
		std::chrono::seconds (5)));
	WK::TabPage* home = session->FindPage ("home");
	// The width is followed down the chain: the tab control's rectangle sets the page's width, and
	// the page's browser item fills it.
	EXPECT_EQ (home->GetSize ().GetX (), WK::SimpleTab (dialog, 1).GetRect ().GetWidth ());
	EXPECT_EQ (home->FindRecord (1)->rect.GetWidth (), home->GetSize ().GetX ());
}

// What screen readers are told through ATK in this process: notifications that turn up.
struct HeardNotifications {
	std::vector<std::string> texts;
	gulong hook = 0;
	guint signal = 0;

	// An emission hook sees the signal from all accessible objects, so the test need not know
	// which object the announcement creates. The detail is 0, and Hear picks out the state itself.
	HeardNotifications () : signal (g_signal_lookup ("state-change", ATK_TYPE_OBJECT))
	{
		hook = g_signal_add_emission_hook (signal, 0, &Hear, this, nullptr);
	}
	// The hook holds this object's address. A copy would not be hooked, and its destructor would
	// remove the same hook a second time.
	HeardNotifications (const HeardNotifications&) = delete;
	HeardNotifications& operator= (const HeardNotifications&) = delete;
	~HeardNotifications () { g_signal_remove_emission_hook (signal, hook); }

	// The values are the emitting object, the state's name and its new value. Returning TRUE keeps
	// the hook installed; FALSE would remove it after the first signal.
	static gboolean Hear (GSignalInvocationHint*, guint count, const GValue* values, gpointer data)
	{
		auto* self = static_cast<HeardNotifications*> (data);
		if (count < 3)
			return TRUE;
		auto* object = ATK_OBJECT (g_value_get_object (&values[0]));
		const char* state = g_value_get_string (&values[1]);
		// Counts a notification when it starts showing; the signal for its disappearance has the
		// value FALSE and is passed over, so one announcement gives one text.
		if (atk_object_get_role (object) == ATK_ROLE_NOTIFICATION && g_strcmp0 (state, "showing") == 0 &&
			g_value_get_boolean (&values[2]))
			self->texts.emplace_back (atk_object_get_name (object));
		return TRUE;
	}
};

TEST_F (Page, AnAnnouncementOfThePageReachesScreenReaders)
{
	ASSERT_TRUE (WaitForBoot ("learn"));
	HeardNotifications heard;
	ASSERT_EQ (Run ("learn", "await window.hostApp.announce('Removed 2 projects', 'assertive');"
							 " await window.hostApp.announce('Removed 2 projects', 'polite'); return 1;"),
			   std::optional<std::string> ("1"));
	// The same message twice is heard twice.
	EXPECT_EQ (heard.texts, (std::vector<std::string> {"Removed 2 projects", "Removed 2 projects"}));
	// A politeness of another kind is refused.
	EXPECT_EQ (Run ("learn", "try { await window.hostApp.announce('x', 'loud'); return 'resolved'; }"
							 " catch (error) { return 'rejected'; }"),
			   std::optional<std::string> ("\"rejected\""));
	// The count is still 2, so the refused call was not announced before it was rejected.
	EXPECT_EQ (heard.texts.size (), 2U);
}

}
