// Measures the home screen's web pages in the real engine under a virtual display, side by side
// with a blank document in the same engine: time to a booted page, memory of the host and its web
// processes, and the round trip of a host function against a raw script message.
#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"
#include "LD/Resources.hpp"
#include "Runner/DesktopSession.hpp"
#include "Runner/HomeScreenSession.hpp"
#include "Runner/MainLoop.hpp"
#include "Runner/PageScript.hpp"
#include "Runner/ProcessTree.hpp"
#include "WB/Function.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WK/Browser.hpp"
#include "WK/BrowserEngine.hpp"
#include "WK/Dialog.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using HS::Integration::DesktopSession;

// An odd count gives Median a true middle sample: of 9 sorted values it takes index 4, with four
// on each side.
constexpr int BootRuns = 9;
// Calls per batch, made one after the other. A batch of 1000 leaves 999 intervals between arrivals
// at the host.
constexpr int RoundTrips = 1000;

// The four browser items cover the same full rectangle, so one template serves a single view as
// well as four. The item numbers are those BootBlank counts through, so its `count` must stay
// within 1 to 4.
constexpr std::string_view BlankJson = R"({
	"title": "Blank", "size": [1029, 670],
	"items": [ { "item": 1, "kind": "Browser", "rect": [0, 0, 1029, 670] }, { "item": 2, "kind": "Browser", "rect": [0, 0, 1029, 670] },
			   { "item": 3, "kind": "Browser", "rect": [0, 0, 1029, 670] }, { "item": 4, "kind": "Browser", "rect": [0, 0, 1029, 670] } ] })";
// The entry points into BlankJson's own characters and passes their length, so the text must keep
// static storage. The id 100 is the one the blank dialogs are constructed with.
const LD::EmbeddedResource BlankResources[] = {
	{LD::DialogType, 100, nullptr, reinterpret_cast<const unsigned char*> (BlankJson.data ()), BlankJson.size ()},
};
const LD::ModuleImage BlankImage {BlankResources, 1};

// Overwritten by each one-page StartPages call, so the report shows the last boot run's page
// timings, not a median.
std::string bootBreakdown;

double Milliseconds (Clock::duration duration)
{
	return std::chrono::duration<double, std::milli> (duration).count ();
}

// Takes a copy, so sorting leaves the caller's samples in order of measurement. Needs at least one
// value. With an even count it takes the upper of the two middle values: of 6 samples, index 3,
// the fourth smallest.
double Median (std::vector<double> values)
{
	std::sort (values.begin (), values.end ());
	return values[values.size () / 2];
}

// Picks an actual sample, without interpolation, by rounding the position on the scale from 0 to
// size - 1. For 999 values and 0.99 that is 0.99 * 998 = 988.02, so index 988, with ten larger
// samples above it. Needs at least one value.
double Percentile (std::vector<double> values, double fraction)
{
	std::sort (values.begin (), values.end ());
	std::size_t at = static_cast<std::size_t> (std::lround (fraction * static_cast<double> (values.size () - 1)));
	return values[std::min (at, values.size () - 1)];
}

// `expected` is JSON text, so a string result is compared with its quotes. An evaluation that
// gives no result compares unequal and counts as false.
bool Evaluates (WebKitWebView* view, const char* body, const char* expected)
{
	return HS::Integration::Evaluate (view, body, std::chrono::seconds (2)) == expected;
}

// Notes when each engine first reports its document booted (a page: the shell set
// `window.isInitialized`; a blank document: it finished loading), as the host hears of it. Polling
// the page instead would queue behind the documents that start loading at that very moment.
class BootClock final {
public:
	// The parameter has been moved from once the member is initialised, so `booted` and the body
	// read `this->engines`. This relies on `engines` being declared before `booted`.
	BootClock (std::vector<WK::BrowserEngine*> engines) : engines (std::move (engines)), booted (this->engines.size ())
	{
		// `this` is the key under which the handlers are registered, and the index ties each
		// report to its slot in `booted`.
		for (std::size_t i = 0; i < this->engines.size (); ++i)
			this->engines[i]->AddBootedHandler (this, [this, i] {
				// A later report from the same engine must not overwrite the first time.
				if (!booted[i])
					booted[i] = Clock::now ();
			});
	}
	// The registered handlers hold this object's address, so a copy would have none of its own and
	// would never see a boot.
	BootClock (const BootClock&) = delete;
	BootClock& operator= (const BootClock&) = delete;
	~BootClock ()
	{
		for (WK::BrowserEngine* engine : engines)
			engine->RemoveBootedHandlers (this);
	}

	// Runs the main loop until the engine has booted; gives the time since `start` in milliseconds.
	double WaitFor (std::size_t index, Clock::time_point start)
	{
		if (!HS::Integration::RunUntil ([&] { return booted[index].has_value (); }, std::chrono::seconds (30)))
			throw std::runtime_error ("a document did not boot");
		// Measures to the moment the handler noted, not to the moment this wait ended, so an
		// engine that booted during an earlier wait keeps its own time.
		return Milliseconds (*booted[index] - start);
	}
	double WaitForAll (Clock::time_point start)
	{
		// Waiting in index order is enough because each wait returns the noted time: boots after
		// 400, 250 and 600 ms give 600. The limit of 30 seconds applies to each wait separately.
		double last = 0;
		for (std::size_t i = 0; i < engines.size (); ++i)
			last = std::max (last, WaitFor (i, start));
		return last;
	}

private:
	std::vector<WK::BrowserEngine*> engines;
	std::vector<std::optional<Clock::time_point>> booted;
};

// Blank documents in `count` related views of one dialog: load to a complete document.
double BootBlank (DesktopSession& desktop, int count)
{
	// Static, so the image is registered on the first call only and later runs reuse the handle.
	static const long long module = LDInitModuleImageCache (&BlankImage);
	std::string path = (desktop.GetDocumentFolder () / "blank.html").string ();
	// The temporary stream closes at the end of this statement, so the file is complete before a
	// view loads it. It is written before the clock starts and stays outside the figure.
	std::ofstream (path)
		<< "<!doctype html><html><head><meta charset=\"utf-8\"><title>Blank</title></head><body></body></html>";
	KR::GCharHandle uri (g_filename_to_uri (path.c_str (), nullptr, nullptr));
	std::string url = std::string (uri.Get ()) + "#/home";

	// Constructing the dialog and its browsers is part of the measured time, as constructing the
	// session is in StartPages.
	Clock::time_point start = Clock::now ();
	auto dialog = std::make_unique<WK::Dialog> (module, 100);
	std::vector<std::unique_ptr<WK::Browser>> browsers;
	for (int index = 1; index <= count; ++index) {
		browsers.push_back (std::make_unique<WK::Browser> (*dialog, static_cast<short> (index)));
		browsers.back ()->LoadUrl (url.c_str ());
	}
	std::vector<WK::BrowserEngine*> engines;
	engines.reserve (browsers.size ());
	for (const auto& browser : browsers)
		engines.push_back (&browser->GetEngine ());
	// The handlers are in place before the dialog is presented and before the main loop is run for
	// the waits.
	BootClock clock (engines);
	desktop.GetBackend ().GetPresenter ().Present (*dialog);
	double elapsed = clock.WaitForAll (start);
	for (WK::BrowserEngine* engine : engines) {
		// The reference cast throws if the engine is of another kind, and main then reports the
		// error and exits with 1.
		auto& webKit = dynamic_cast<WK::Gtk::WebKitBrowserEngine&> (*engine);
		// Checked after `elapsed` is taken, so the script evaluation does not count towards the
		// boot time.
		if (!Evaluates (webKit.GetView (), "return document.readyState;", "\"complete\""))
			throw std::runtime_error ("a blank document did not load");
	}
	browsers.clear ();
	dialog.reset ();
	// Gives the main loop time to work off the closing of the views before the next run starts its
	// clock.
	HS::Integration::RunFor (std::chrono::milliseconds (300));
	return elapsed;
}

// ShowsDocument comes first so that no script is evaluated in an engine without a document.
bool Booted (WK::Gtk::WebKitBrowserEngine& engine)
{
	return engine.ShowsDocument () && Evaluates (engine.GetView (), "return window.isInitialized === true;", "true");
}

// `count` pages from construction to booted: `shown` when the page in front (the first) has booted,
// `elapsed` when all of them have.
std::unique_ptr<HS::Integration::HomeScreenSession>
StartPages (DesktopSession& desktop, HS::Integration::HostRecord& record, int count, double& elapsed, double& shown)
{
	HS::Integration::SessionOptions options;
	// Keeps the first `count` of the default pages. The first of them is looked up below as the
	// page in front.
	options.pages.resize (static_cast<std::size_t> (count));
	Clock::time_point start = Clock::now ();
	// Wall-clock time in milliseconds, from GLib's microseconds. `performance.timing` counts from
	// the same epoch, so the two can be subtracted; the steady clock has no such common origin.
	double startEpoch = static_cast<double> (g_get_real_time ()) / 1000.0;
	auto session = std::make_unique<HS::Integration::HomeScreenSession> (options, record);
	double constructed = Milliseconds (Clock::now () - start);
	// The page in front is the first one, Home.
	std::vector<WK::BrowserEngine*> engines;
	WK::Gtk::WebKitBrowserEngine* front = session->FindEngine (options.pages.front ());
	if (front == nullptr)
		throw std::runtime_error ("the page in front has no engine");
	// The front engine goes to index 0, whatever its place in the session's list, because WaitFor
	// (0) below stands for the page in front.
	engines.push_back (front);
	for (WK::Gtk::WebKitBrowserEngine* engine : session->GetEngines ()) {
		if (engine != front)
			engines.push_back (engine);
	}
	BootClock clock (engines);
	desktop.GetBackend ().GetPresenter ().Present (session->GetDialog ());
	shown = clock.WaitFor (0, start);
	// Index 0 has already booted here, so its wait returns at once and only the remaining pages
	// are waited for.
	elapsed = clock.WaitForAll (start);
	for (WK::Gtk::WebKitBrowserEngine* engine : session->GetEngines ()) {
		if (!Booted (*engine))
			throw std::runtime_error ("a page reported its boot but is not initialised");
	}
	// Setting the variable to any value, even an empty one, turns the detail on. It runs after
	// both times are taken and does not change them.
	if (g_getenv ("HOMESCREEN_BOOT_DETAIL") != nullptr) {
		std::printf ("  %d pages: constructed after %.0f ms\n", count, constructed);
		for (WK::Gtk::WebKitBrowserEngine* engine : session->GetEngines ()) {
			// The start time is pasted into the script as a number: with a start of
			// 1700000000123.5 and a navigation start of 1700000000400, the page answers 276.5.
			std::optional<std::string> timing = HS::Integration::Evaluate (
				engine->GetView (), "var t = performance.timing; return [t.navigationStart - " +
										std::to_string (startEpoch) + ", t.domContentLoadedEventEnd - " +
										std::to_string (startEpoch) + "];");
			std::string url = engine->GetDocumentUrl ().ToUtf8 ();
			// Prints the part from '#' on, such as "#/home". Without a '#', `find` gives npos,
			// which `min` turns into the length, so an empty text is printed where substr would
			// otherwise throw.
			std::printf ("    %s: navigation start, DOM content loaded at %s ms\n",
						 url.substr (std::min (url.find ('#'), url.size ())).c_str (), timing.value_or ("?").c_str ());
		}
	}
	if (count == 1) {
		WebKitWebView* view = session->GetEngines ().front ()->GetView ();
		std::optional<std::string> timing = HS::Integration::Evaluate (
			view, "var t = performance.timing; return [t.responseEnd - t.navigationStart, t.domContentLoadedEventEnd - "
				  "t.navigationStart, t.loadEventEnd - t.navigationStart];");
		bootBreakdown = timing.value_or ("?");
	}
	return session;
}

long HostAndWebProcessesPss ()
{
	long total = 0;
	for (const HS::Integration::ProcessInfo& process : HS::Integration::ProcessTree ()) {
		// The virtual display belongs to the test setup, not to the program. PSS splits shared
		// memory among its users, so adding up processes does not count shared libraries several
		// times.
		if (process.name != "Xvfb")
			total += process.pssKilobytes;
	}
	return total;
}

// Round trip of each call, measured in the page: `call` is an expression giving a promise.
std::vector<double> RoundTripsInPage (WebKitWebView* view, const std::string& call)
{
	// Each call is awaited before the next is sent, so one call at a time is under way. The
	// host-side intervals depend on this: a call can arrive only after the reply to the one
	// before.
	std::string body = "var times = []; for (var i = 0; i < " + std::to_string (RoundTrips) +
					   "; ++i) { var t = performance.now (); await " + call +
					   "; times.push (performance.now () - t); } return times;";
	// The 120 seconds cover the whole batch, not a single call.
	std::optional<std::string> json = HS::Integration::Evaluate (view, body, std::chrono::seconds (120));
	if (!json)
		throw std::runtime_error ("the round trips failed: " + HS::Integration::LastError ());
	std::vector<double> times;
	// Drops the brackets of the JSON array and splits at the commas: "[0,1,2]" becomes "0,1,2" and
	// then three numbers. For the last one `end` is npos, so substr runs to the end of the text
	// and the loop stops.
	std::string text = json->substr (1, json->size () - 2);
	for (std::size_t at = 0; at < text.size ();) {
		std::size_t end = text.find (',', at);
		times.push_back (std::stod (text.substr (at, end - at)));
		at = end == std::string::npos ? text.size () : end + 1;
	}
	return times;
}

// At namespace scope because RawEcho is a plain C callback connected without user data. The
// measuring code clears it before each block.
std::vector<Clock::time_point> rawArrivals;

// Notes the arrival before it replies, as the `ping` function does, so both paths are timed at the
// same point. Returning TRUE tells WebKit that the message has been handled.
gboolean RawEcho (WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer)
{
	rawArrivals.push_back (Clock::now ());
	webkit_script_message_reply_return_value (reply, value);
	return TRUE;
}

// The time between two calls arriving at the host is one round trip of the page's loop.
std::vector<double> Intervals (const std::vector<Clock::time_point>& arrivals)
{
	// Starts at 1 because each interval needs a predecessor: 1000 arrivals give 999 intervals, and
	// fewer than two give none.
	std::vector<double> intervals;
	for (std::size_t i = 1; i < arrivals.size (); ++i)
		intervals.push_back (Milliseconds (arrivals[i] - arrivals[i - 1]));
	return intervals;
}

double Mean (const std::vector<double>& values)
{
	double sum = 0;
	for (double value : values)
		sum += value;
	return sum / static_cast<double> (values.size ());
}

// One figure of the JSON summary: the median, the floor's median, and how many runs each is over.
std::string Figure (const char* name, double value, double floor, std::size_t runs)
{
	// A longer text would be cut off by snprintf, not overflow. The name goes in unescaped, so it
	// must be plain text. A result looks like "bootOnePage": {"value": 812.000, "floor": 400.000,
	// "runs": 9}.
	char text[256];
	std::snprintf (text, sizeof text, "\"%s\": {\"value\": %.3f, \"floor\": %.3f, \"runs\": %zu}", name, value, floor,
				   runs);
	return text;
}

}

// --json FILE writes the figures as one JSON object (for the benchmark table) besides the report.
int main (int argc, char** argv)
{
	std::string jsonPath;
	// Stops before the last argument, so a trailing --json without a file name is ignored. If the
	// option is given twice, the last one wins.
	for (int i = 1; i + 1 < argc; ++i) {
		if (std::string_view (argv[i]) == "--json")
			jsonPath = argv[i + 1];
	}
	std::vector<std::string> figures;
	try {
		// Declared before the record and the sessions, so it is destroyed after them, also when an
		// exception leaves the block.
		DesktopSession desktop;
		HS::Integration::HostRecord record;
		record.specFolder = desktop.GetSpecFolder ();
		record.recentProjects.emplace_back ("Harbour tower", "/projects/harbour-tower.pln", "pln", 1700000000, "",
											12345678, false, false);

		// Boot: runs alternate so that warming up favours neither side.
		std::vector<double> blank1, blank4, page1, page4, shown4;
		// A run whose time is dropped, so that the cost of the very first start does not land in
		// `blank1`.
		BootBlank (desktop, 1);
		for (int run = 0; run < BootRuns; ++run) {
			blank1.push_back (BootBlank (desktop, 1));
			double elapsed = 0;
			double shown = 0;
			// The session is destroyed at once, since its times are already in `elapsed` and
			// `shown`. The pause that follows matches the one at the end of BootBlank.
			StartPages (desktop, record, 1, elapsed, shown).reset ();
			HS::Integration::RunFor (std::chrono::milliseconds (300));
			page1.push_back (elapsed);
			blank4.push_back (BootBlank (desktop, 4));
			StartPages (desktop, record, 4, elapsed, shown).reset ();
			HS::Integration::RunFor (std::chrono::milliseconds (300));
			page4.push_back (elapsed);
			shown4.push_back (shown);
		}
		// The factors are ratios of medians, not medians of the ratios of single runs.
		std::printf ("Boot, median of %d runs (ms): blank 1 view %.0f, 1 page %.0f (x%.2f); blank 4 views %.0f, 4 "
					 "pages %.0f (x%.2f), the page in front of 4 %.0f (x%.2f of 1 page)\n",
					 BootRuns, Median (blank1), Median (page1), Median (page1) / Median (blank1), Median (blank4),
					 Median (page4), Median (page4) / Median (blank4), Median (shown4),
					 Median (shown4) / Median (page1));
		figures.push_back (Figure ("bootOnePage", Median (page1), Median (blank1), page1.size ()));
		// The floor here is the one-page boot, not a blank document: the figure tells what three
		// further pages cost the page in front.
		figures.push_back (Figure ("bootFourShown", Median (shown4), Median (page1), shown4.size ()));
		figures.push_back (Figure ("bootFourAll", Median (page4), Median (blank4), page4.size ()));

		std::printf ("  one page, since navigation start (ms): [response end, DOM content loaded, load end] %s\n",
					 bootBreakdown.c_str ());

		// Memory: settled pages, the host and all its web processes; each
		// setting twice, alternating, the median of the samples.
		std::vector<double> pssOne, pssFour;
		int processesOne = 0;
		int processesFour = 0;
		// Holds the one-page session too while that is sampled. The inner loop ends with 4, so the
		// four-page session is left here for the round trips below.
		std::unique_ptr<HS::Integration::HomeScreenSession> four;
		for (int round = 0; round < 2; ++round) {
			for (int count : {1, 4}) {
				// The previous session goes before the next one starts; otherwise the memory of
				// both would be summed.
				four.reset ();
				HS::Integration::RunFor (std::chrono::seconds (1));
				double elapsed = 0;
				double shown = 0;
				four = StartPages (desktop, record, count, elapsed, shown);
				HS::Integration::RunFor (std::chrono::seconds (2));
				// Three samples in each of two rounds make six for each setting.
				for (int sample = 0; sample < 3; ++sample) {
					HS::Integration::RunFor (std::chrono::milliseconds (700));
					(count == 1 ? pssOne : pssFour).push_back (static_cast<double> (HostAndWebProcessesPss ()));
				}
				(count == 1 ? processesOne : processesFour) = HS::Integration::CountWebProcesses ();
			}
		}
		std::printf ("Memory (PSS of host and web processes, median of %zu samples): 1 page %.1f MB (%d web process), "
					 "4 pages %.1f MB (%d web process) (x%.2f)\n",
					 pssOne.size (), Median (pssOne) / 1024.0, processesOne, Median (pssFour) / 1024.0, processesFour,
					 Median (pssFour) / Median (pssOne));
		// The floor is the one-page memory, and the runs are the samples, six of them. Both values
		// stay in kilobytes, while the report divides by 1024.
		figures.push_back (Figure ("memoryKilobytes", Median (pssFour), Median (pssOne), pssFour.size ()));

		// Round trips on the Home page: a host function against a raw script message with reply. The
		// page's clock counts whole milliseconds, so the page gives means; the host's arrival times
		// give each call.
		WK::Gtk::WebKitBrowserEngine* home = four->FindEngine ("home");
		std::vector<Clock::time_point> hostArrivals;
		{
			// The same engine path with a function that notes its arrival; a view beside the pages.
			static const long long module = LDInitModuleImageCache (&BlankImage);
			WK::Dialog dialog (module, 100);
			WK::Browser browser (dialog, 1);
			KR::Ref<WB::Object> hostApp = KR::MakeRef<WB::Object> ("hostApp");
			// Captures `hostArrivals` by reference, which is why that vector is declared outside
			// this block: it has to outlive the browser and is read after the calls.
			hostApp->AddItem ("ping", KR::MakeRef<WB::Function> ("ping", [&] (KR::Ref<WB::Base>) -> KR::Ref<WB::Base> {
								  hostArrivals.push_back (Clock::now ());
								  return KR::MakeRef<WB::Value> (1);
							  }));
			// Registered before the load, so that the document finds `hostApp`.
			browser.RegisterScriptObject (hostApp);
			// Loads the file BootBlank left in the document folder during the boot runs; nothing
			// is written here.
			std::string path = (desktop.GetDocumentFolder () / "blank.html").string ();
			KR::GCharHandle uri (g_filename_to_uri (path.c_str (), nullptr, nullptr));
			browser.LoadUrl (uri.Get ());
			auto& engine = dynamic_cast<WK::Gtk::WebKitBrowserEngine&> (browser.GetEngine ());
			HS::Integration::RunUntil (
				[&] {
					return engine.ShowsDocument () &&
						   Evaluates (engine.GetView (), "return document.readyState;", "\"complete\"");
				},
				std::chrono::seconds (30));
			WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager (engine.GetView ());
			// The name has to be the same in the registration, in the signal's detail and in the
			// script that posts the message.
			webkit_user_content_manager_register_script_message_handler_with_reply (manager, "rawEcho", nullptr);
			KR::SignalConnection handler (manager, "script-message-with-reply-received::rawEcho", G_CALLBACK (RawEcho),
										  nullptr);
			// Both lists are cleared at the start of a block, so the first block only warms up and
			// the second is the one evaluated. It also keeps the pause between the blocks from
			// counting as an interval.
			for (int block = 0; block < 2; ++block) {
				hostArrivals.clear ();
				rawArrivals.clear ();
				RoundTripsInPage (engine.GetView (), "hostApp.ping ()");
				RoundTripsInPage (engine.GetView (), "window.webkit.messageHandlers.rawEcho.postMessage (1)");
			}
			handler.Disconnect ();
			std::vector<double> hostTimes = Intervals (hostArrivals);
			std::vector<double> rawTimes = Intervals (rawArrivals);
			// The number of calls is one more than the number of intervals: 999 + 1 = 1000.
			std::printf (
				"Round trip per call, %zu calls each (ms): host function median %.3f p99 %.3f; raw message median "
				"%.3f p99 %.3f (x%.2f, x%.2f)\n",
				hostTimes.size () + 1, Median (hostTimes), Percentile (hostTimes, 0.99), Median (rawTimes),
				Percentile (rawTimes, 0.99), Median (hostTimes) / Median (rawTimes),
				Percentile (hostTimes, 0.99) / Percentile (rawTimes, 0.99));
			figures.push_back (Figure ("roundTripP50", Median (hostTimes), Median (rawTimes), hostTimes.size () + 1));
			figures.push_back (Figure ("roundTripP99", Percentile (hostTimes, 0.99), Percentile (rawTimes, 0.99),
									   hostTimes.size () + 1));
		}
		WebKitUserContentManager* contentManager = webkit_web_view_get_user_content_manager (home->GetView ());
		webkit_user_content_manager_register_script_message_handler_with_reply (contentManager, "rawEcho", nullptr);
		KR::SignalConnection raw (contentManager, "script-message-with-reply-received::rawEcho", G_CALLBACK (RawEcho),
								  nullptr);
		// This host function does not note arrivals, so the page's own times are used. Whole
		// milliseconds still give a usable mean: 0, 1, 0, 0 average to 0.25.
		const std::string hostCall = "hostApp.isSidePanelVisible ()";
		const std::string rawCall = "window.webkit.messageHandlers.rawEcho.postMessage (1)";
		// This batch's times are dropped as a warm-up. The kept batches alternate between host and
		// raw, so a slow drift of the machine touches both, and each side ends up with 2000
		// values.
		RoundTripsInPage (home->GetView (), hostCall);
		std::vector<double> host = RoundTripsInPage (home->GetView (), hostCall);
		std::vector<double> rawTimes = RoundTripsInPage (home->GetView (), rawCall);
		std::vector<double> host2 = RoundTripsInPage (home->GetView (), hostCall);
		std::vector<double> raw2 = RoundTripsInPage (home->GetView (), rawCall);
		host.insert (host.end (), host2.begin (), host2.end ());
		rawTimes.insert (rawTimes.end (), raw2.begin (), raw2.end ());
		// Taken down before `four` is reset, because the content manager belongs to a view of that
		// session.
		raw.Disconnect ();
		webkit_user_content_manager_unregister_script_message_handler (contentManager, "rawEcho");
		std::printf (
			"Home page, mean round trip over %zu calls (ms): isSidePanelVisible %.3f; raw message %.3f (x%.2f)\n",
			host.size (), Mean (host), Mean (rawTimes), Mean (host) / Mean (rawTimes));
		four.reset ();
		// Written only once all measurements have succeeded; an exception before this point leaves
		// the file untouched.
		if (!jsonPath.empty ()) {
			std::ofstream json (jsonPath);
			json << "{";
			// The separator goes before each figure, so no comma follows the last one.
			for (std::size_t i = 0; i < figures.size (); ++i)
				json << (i == 0 ? "\n  " : ",\n  ") << figures[i];
			json << "\n}\n";
			// A failed open leaves the stream in its failed state, so this one check covers
			// opening as well as writing.
			if (!json)
				throw std::runtime_error ("cannot write " + jsonPath);
		}
		return 0;
	} catch (const std::exception& error) {
		std::cerr << "IntegrationMeasurement: " << error.what () << "\n";
		return 1;
	}
}
