// Measures the home screen's web pages in the real engine under a virtual display, each beside its
// floor in the same run: the route's first paint against a static copy of the painted page and a
// blank document, the whole window's cold start against a blank GTK and WebKit window, a hidden
// page's first show, memory of the host and its web processes, and the round trip of a host
// function against a raw script message.
#include "BenchHost.hpp"
#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"
#include "LD/Resources.hpp"
#include "PaintStamp.hpp"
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

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using HS::Integration::DesktopSession;

constexpr int BootRuns = 15;
constexpr int ColdStartRuns = 21;
// Round trips: interleaved blocks of each path, pooled; single blocks swing with the machine.
constexpr int RoundTripBlocks = 12;
constexpr int RoundTrips = 250;
const char* const HiddenRoutes[] = {"recent", "learn", "news"};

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

double WallClockMilliseconds ()
{
	return static_cast<double> (g_get_real_time ()) / 1000.0;
}

// The wall-clock time of the paint mark in the view, once it is there.
double WaitForPaint (WebKitWebView* view)
{
	std::optional<std::string> painted = HS::Bench::WaitForRoutePaint (view);
	if (!painted)
		throw std::runtime_error ("a document did not paint");
	return std::stod (*painted);
}

void WriteBlankDocument (DesktopSession& desktop)
{
	std::ofstream ((desktop.GetDocumentFolder () / "blank.html").string ())
		<< "<!doctype html><html><head><meta charset=\"utf-8\"><title>Blank</title></head><body>"
		<< HS::Bench::PaintStampScript << "</body></html>";
}

// The document of `count` related views of one dialog, from the dialog's construction to a
// complete document in each; `paint`, when given, gets the first view's paint mark.
double BootDocument (DesktopSession& desktop, const std::string& name, int count, double* paint = nullptr)
{
	static const long long module = LDInitModuleImageCache (&BlankImage);
	std::string path = (desktop.GetDocumentFolder () / name).string ();
	KR::GCharHandle uri (g_filename_to_uri (path.c_str (), nullptr, nullptr));
	std::string url = std::string (uri.Get ()) + "#/home";

	Clock::time_point start = Clock::now ();
	double startEpoch = WallClockMilliseconds ();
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
	BootClock clock (engines);
	desktop.GetBackend ().GetPresenter ().Present (*dialog);
	double elapsed = clock.WaitForAll (start);
	for (WK::BrowserEngine* engine : engines) {
		auto& webKit = dynamic_cast<WK::Gtk::WebKitBrowserEngine&> (*engine);
		if (!Evaluates (webKit.GetView (), "return document.readyState;", "\"complete\""))
			throw std::runtime_error ("a blank document did not load");
	}
	if (paint != nullptr)
		*paint = WaitForPaint (dynamic_cast<WK::Gtk::WebKitBrowserEngine&> (*engines.front ()).GetView ()) - startEpoch;
	browsers.clear ();
	dialog.reset ();
	HS::Integration::RunFor (std::chrono::milliseconds (300));
	return elapsed;
}

double BootBlank (DesktopSession& desktop, int count)
{
	return BootDocument (desktop, "blank.html", count);
}

// The painted page as a document of its own: the same markup and style block, no scripts but the
// paint stamp. The build made it from the page's render in this engine (MakeStaticCopies).
void WriteStaticCopy (DesktopSession& desktop, const std::string& name)
{
	std::filesystem::path made = std::filesystem::path (HS_STATIC_COPIES) / name;
	std::ifstream in (made, std::ios::binary);
	if (!in)
		throw std::runtime_error ("no static copy at " + made.string () + ": build the BenchStaticCopies target");
	std::string html ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char> ());
	std::size_t body = html.rfind ("</body>");
	if (body == std::string::npos)
		throw std::runtime_error ("the static copy " + made.string () + " has no body");
	html.insert (body, HS::Bench::PaintStampScript);
	std::ofstream ((desktop.GetDocumentFolder () / name).string (), std::ios::binary) << html;
}

// ShowsDocument comes first so that no script is evaluated in an engine without a document.
bool Booted (WK::Gtk::WebKitBrowserEngine& engine)
{
	return engine.ShowsDocument () && Evaluates (engine.GetView (), "return window.isInitialized === true;", "true");
}

// What a start of the pages took, from the session's construction: the page in front booted
// (`window.isInitialized`) and its route painted.
struct PageTimes {
	double booted = 0;
	double painted = 0;
	// Whether every face of the web font was ready for the route's first paint (no swap).
	bool webFontReady = false;
};

bool WebFontReadyAtPaint (WebKitWebView* view)
{
	return HS::Integration::Evaluate (
			   view, "var mark = performance.getEntriesByName ('" + std::string (HS::Bench::PaintMark) +
						 "')[0]; return Boolean (mark && mark.detail && mark.detail.webFontReady);") == "true";
}

// `count` pages, Home in front; hidden pages load only when shown, so only the front is waited for.
std::unique_ptr<HS::Integration::HomeScreenSession>
StartPages (DesktopSession& desktop, HS::Integration::HostRecord& record, int count, PageTimes& times)
{
	HS::Integration::SessionOptions options;
	options.pages.resize (static_cast<std::size_t> (count));
	Clock::time_point start = Clock::now ();
	double startEpoch = WallClockMilliseconds ();
	auto session = std::make_unique<HS::Integration::HomeScreenSession> (options, record);
	double constructed = Milliseconds (Clock::now () - start);
	// The page in front is the first one, Home.
	WK::Gtk::WebKitBrowserEngine* front = session->FindEngine (options.pages.front ());
	if (front == nullptr)
		throw std::runtime_error ("the page in front has no engine");
	BootClock clock ({front});
	desktop.GetBackend ().GetPresenter ().Present (session->GetDialog ());
	times.booted = clock.WaitFor (0, start);
	times.painted = WaitForPaint (front->GetView ()) - startEpoch;
	times.webFontReady = WebFontReadyAtPaint (front->GetView ());
	if (!Booted (*front))
		throw std::runtime_error ("a page reported its boot but is not initialised");
	if (g_getenv ("HOMESCREEN_BOOT_DETAIL") != nullptr) {
		std::printf ("  %d pages: constructed after %.0f ms\n", count, constructed);
		std::optional<std::string> timing = HS::Integration::Evaluate (
			front->GetView (), "var t = performance.timing; return [t.navigationStart - " +
								   std::to_string (startEpoch) + ", t.domContentLoadedEventEnd - " +
								   std::to_string (startEpoch) + "];");
		std::string url = front->GetDocumentUrl ().ToUtf8 ();
		std::printf ("    %s: navigation start, DOM content loaded at %s ms\n",
					 url.substr (std::min (url.find ('#'), url.size ())).c_str (), timing.value_or ("?").c_str ());
	}
	return session;
}

// A hidden page shown for the first time: from the selection to its route painted.
double FirstShow (const HS::Integration::HomeScreenSession& session, const std::string& route)
{
	WK::Gtk::WebKitBrowserEngine* engine = session.FindEngine (route);
	if (engine == nullptr || !engine->GetDocumentUrl ().IsEmpty ())
		throw std::runtime_error ("the hidden page " + route + " is missing or loaded before it was shown");
	double startEpoch = WallClockMilliseconds ();
	if (!session.Show (route))
		throw std::runtime_error ("no page for the route " + route);
	if (!HS::Integration::RunUntil ([&] { return engine->IsBooted (); }, std::chrono::seconds (30)))
		throw std::runtime_error ("the page " + route + " did not boot when shown");
	return WaitForPaint (engine->GetView ()) - startEpoch;
}

// One cold start of a program that prints "painted <wall-clock milliseconds>": from just before
// its process starts to that moment, with its stages ("stage <name> <ms>" lines and the document's
// "document [navigation start, parsed]") from the same start. Runs on this process's display.
struct ColdStartRun {
	double painted = 0;
	std::map<std::string, double> stages;
};

ColdStartRun ColdStart (const char* program, const std::string& document = {})
{
	gchar* argv[] = {const_cast<gchar*> (program), document.empty () ? nullptr : const_cast<gchar*> (document.c_str ()),
					 nullptr};
	gchar* out = nullptr;
	gchar* err = nullptr;
	gint status = 0;
	KR::GErrorHandle error;
	double startEpoch = WallClockMilliseconds ();
	gboolean spawned =
		g_spawn_sync (nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, &out, &err, &status, error.Out ());
	KR::GCharHandle output (out);
	KR::GCharHandle errors (err);
	if (!spawned)
		throw std::runtime_error (std::string ("cannot start ") + program + ": " + error->message);
	std::string text = output ? output.Get () : "";
	std::size_t at = text.find ("painted ");
	if (status != 0 || at == std::string::npos)
		throw std::runtime_error (std::string (program) + " failed: " + (errors ? errors.Get () : ""));
	ColdStartRun run;
	run.painted = std::stod (text.substr (at + 8)) - startEpoch;
	std::istringstream lines (text);
	for (std::string line; std::getline (lines, line);) {
		char name[32] = {};
		double epoch = 0;
		double navigation = 0;
		double parsed = 0;
		if (std::sscanf (line.c_str (), "stage %31s %lf", name, &epoch) == 2)
			run.stages[name] = epoch - startEpoch;
		else if (std::sscanf (line.c_str (), "document [%lf,%lf]", &navigation, &parsed) == 2) {
			run.stages["navigation"] = navigation - startEpoch;
			run.stages["parsed"] = parsed - startEpoch;
		}
	}
	return run;
}

// The median moment of each stage over the runs, in the order they came, as "name ms" pairs.
std::string StageMedians (const std::vector<ColdStartRun>& runs)
{
	std::map<std::string, std::vector<double>> stages;
	for (const ColdStartRun& run : runs) {
		for (const auto& [name, at] : run.stages)
			stages[name].push_back (at);
	}
	std::vector<std::pair<double, std::string>> ordered;
	ordered.reserve (stages.size ());
	for (auto& [name, values] : stages)
		ordered.emplace_back (Median (values), name);
	std::sort (ordered.begin (), ordered.end ());
	std::string text;
	for (const auto& [at, name] : ordered)
		text += (text.empty () ? "" : ", ") + name + " " + std::to_string (std::lround (at));
	return text;
}

// Each process of the tree but the display, as "name pss" pairs, for the detail line.
std::string ProcessBreakdown ()
{
	std::string text;
	for (const HS::Integration::ProcessInfo& process : HS::Integration::ProcessTree ()) {
		if (process.name != "Xvfb")
			text += (text.empty () ? "" : ", ") + process.name + " " +
					std::to_string (std::lround (static_cast<double> (process.pssKilobytes) / 1024.0)) + " MB";
	}
	return text;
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

bool Wanted (const std::string& part)
{
	const char* only = g_getenv ("HOMESCREEN_MEASURE");
	return only == nullptr || ("," + std::string (only) + ",").find ("," + part + ",") != std::string::npos;
}

// The route's first paint of Home alone, beside a blank document and a static copy of the same
// painted page (made at build time from its render), and of Home in front of four pages; then each
// hidden page's first show. Runs alternate so that warming up favours none of them.
void MeasurePaints (DesktopSession& desktop, HS::Integration::HostRecord& record, std::vector<std::string>& figures)
{
	WriteBlankDocument (desktop);
	BootBlank (desktop, 1);
	WriteStaticCopy (desktop, "static-home.html");
	HS::Integration::RunFor (std::chrono::milliseconds (300));
	std::vector<double> blankLoad, blankPaint, staticPaint, booted1, painted1, booted4, painted4, firstShow;
	int fontReady = 0;
	for (int run = 0; run < BootRuns; ++run) {
		double paint = 0;
		blankLoad.push_back (BootDocument (desktop, "blank.html", 1, &paint));
		blankPaint.push_back (paint);
		HS::Integration::RunFor (std::chrono::milliseconds (200));
		BootDocument (desktop, "static-home.html", 1, &paint);
		staticPaint.push_back (paint);
		HS::Integration::RunFor (std::chrono::milliseconds (200));
		PageTimes times;
		StartPages (desktop, record, 1, times).reset ();
		booted1.push_back (times.booted);
		painted1.push_back (times.painted);
		fontReady += times.webFontReady ? 1 : 0;
		HS::Integration::RunFor (std::chrono::milliseconds (300));
		auto four = StartPages (desktop, record, 4, times);
		booted4.push_back (times.booted);
		painted4.push_back (times.painted);
		// The shown page settles as a user would see it before choosing another.
		HS::Integration::RunFor (std::chrono::milliseconds (500));
		firstShow.push_back (FirstShow (*four, HiddenRoutes[run % std::size (HiddenRoutes)]));
		four.reset ();
		HS::Integration::RunFor (std::chrono::milliseconds (300));
	}
	std::printf ("Route's first paint, median of %d runs (ms since the host asked): Home %.0f; static copy %.0f "
				 "(x%.2f); blank document %.0f (x%.2f); Home in front of 4 pages %.0f (x%.2f of alone)\n",
				 BootRuns, Median (painted1), Median (staticPaint), Median (painted1) / Median (staticPaint),
				 Median (blankPaint), Median (painted1) / Median (blankPaint), Median (painted4),
				 Median (painted4) / Median (painted1));
	std::printf (
		"  boot (window.isInitialized): Home %.0f, Home in front of 4 %.0f; blank document loaded %.0f; the web "
		"font ready at Home's first paint in %d of %d runs\n",
		Median (booted1), Median (booted4), Median (blankLoad), fontReady, BootRuns);
	std::printf ("A hidden page's first show to its route's paint, median of %zu (ms): %.0f (max %.0f)\n",
				 firstShow.size (), Median (firstShow), *std::max_element (firstShow.begin (), firstShow.end ()));
	figures.push_back (Figure ("routePaintVsStatic", Median (painted1), Median (staticPaint), painted1.size ()));
	figures.push_back (Figure ("routePaintVsBlank", Median (painted1), Median (blankPaint), painted1.size ()));
	figures.push_back (Figure ("routePaintShownOfFour", Median (painted4), Median (painted1), painted4.size ()));
	figures.push_back (Figure ("firstShowPaint", Median (firstShow), 0, firstShow.size ()));
	figures.push_back (Figure ("bootOnePage", Median (booted1), Median (blankLoad), booted1.size ()));
	figures.push_back (Figure ("webFontReadyRuns", fontReady, BootRuns, booted1.size ()));
}

// The whole window from process start to Home painted, against a blank GTK and WebKit window,
// and the same blank window showing the static copy of the painted Home page (with its paint
// stamp): the cold start of a page that paints at once. The three alternate.
void MeasureColdStarts (DesktopSession& desktop, std::vector<std::string>& figures)
{
	WriteStaticCopy (desktop, "static-home.html");
	const std::filesystem::path staticCopy = desktop.GetDocumentFolder () / "static-home.html";
	std::vector<ColdStartRun> homeRuns, blankRuns, staticRuns;
	std::vector<double> homeScreen, blankWindow, staticWindow;
	ColdStart (HS_COLD_START_BLANK_WINDOW);
	ColdStart (HS_COLD_START_HOME_SCREEN);
	ColdStart (HS_COLD_START_BLANK_WINDOW, staticCopy.string ());
	for (int run = 0; run < ColdStartRuns; ++run) {
		blankRuns.push_back (ColdStart (HS_COLD_START_BLANK_WINDOW));
		homeRuns.push_back (ColdStart (HS_COLD_START_HOME_SCREEN));
		staticRuns.push_back (ColdStart (HS_COLD_START_BLANK_WINDOW, staticCopy.string ()));
		blankWindow.push_back (blankRuns.back ().painted);
		homeScreen.push_back (homeRuns.back ().painted);
		staticWindow.push_back (staticRuns.back ().painted);
	}
	std::printf ("Cold start, process start to painted, median of %d runs (ms): home screen window %.0f; blank GTK "
				 "and WebKit window %.0f (x%.2f)\n",
				 ColdStartRuns, Median (homeScreen), Median (blankWindow), Median (homeScreen) / Median (blankWindow));
	// main: the program's code runs (libraries loaded); gtk: GTK initialised (and the scratch
	// folders); dialog: the window's model made (pages' documents written, content server, recent
	// list); presented: its widgets shown; navigation: the document's navigation start (web
	// process up); parsed: its parsing ended; booted: window.isInitialized.
	std::printf ("  stages, median ms from process start: home screen: %s, painted %.0f\n",
				 StageMedians (homeRuns).c_str (), Median (homeScreen));
	std::printf ("  stages, median ms from process start: blank window: %s, painted %.0f\n",
				 StageMedians (blankRuns).c_str (), Median (blankWindow));
	std::printf ("  stages, median ms from process start: static copy in the blank window: %s, painted %.0f\n",
				 StageMedians (staticRuns).c_str (), Median (staticWindow));
	figures.push_back (Figure ("coldStart", Median (homeScreen), Median (blankWindow), homeScreen.size ()));
	figures.push_back (
		Figure ("coldStartStaticCopy", Median (staticWindow), Median (blankWindow), staticWindow.size ()));
}

}

// --json FILE writes the figures as one JSON object (for the benchmark table) besides the report.
int main (int argc, char** argv)
{
	std::string jsonPath;
	for (int i = 1; i + 1 < argc; ++i) {
		if (std::string_view (argv[i]) == "--json")
			jsonPath = argv[i + 1];
	}
	std::vector<std::string> figures;
	try {
		DesktopSession desktop;
		HS::Integration::HostRecord record;
		HS::Bench::FillHostRecord (desktop, record);

		// HOMESCREEN_MEASURE=memory (or paint, coldstart, roundtrip; comma separated) runs only those.
		if (Wanted ("paint"))
			MeasurePaints (desktop, record, figures);

		// Memory: settled pages, the host and all its web processes; each setting three times,
		// alternating, the median of the samples of the last two rounds (the first lets the web
		// process give back what the pages before it held).
		std::unique_ptr<HS::Integration::HomeScreenSession> four;
		if (Wanted ("memory")) {
			std::vector<double> pssOne, pssFour;
			int processesOne = 0;
			int processesFour = 0;
			for (int round = 0; round < 3; ++round) {
				for (int count : {1, 4}) {
					four.reset ();
					HS::Integration::RunFor (std::chrono::seconds (1));
					PageTimes times;
					four = StartPages (desktop, record, count, times);
					HS::Integration::RunFor (std::chrono::seconds (2));
					for (int sample = 0; sample < 3; ++sample) {
						HS::Integration::RunFor (std::chrono::milliseconds (700));
						if (round > 0)
							(count == 1 ? pssOne : pssFour).push_back (static_cast<double> (HostAndWebProcessesPss ()));
					}
					(count == 1 ? processesOne : processesFour) = HS::Integration::CountWebProcesses ();
					if (round == 2)
						std::printf ("  %d page%s, by process: %s\n", count, count == 1 ? "" : "s",
									 ProcessBreakdown ().c_str ());
				}
			}
			std::printf (
				"Memory (PSS of host and web processes, median of %zu samples): 1 page %.1f MB (%d web process), "
				"4 pages %.1f MB (%d web process) (x%.2f)\n",
				pssOne.size (), Median (pssOne) / 1024.0, processesOne, Median (pssFour) / 1024.0, processesFour,
				Median (pssFour) / Median (pssOne));
			figures.push_back (Figure ("memoryKilobytes", Median (pssFour), Median (pssOne), pssFour.size ()));
		}

		if (Wanted ("roundtrip")) {
			if (four == nullptr) {
				PageTimes times;
				four = StartPages (desktop, record, 4, times);
			}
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
				hostApp->AddItem ("ping",
								  KR::MakeRef<WB::Function> ("ping", [&] (KR::Ref<WB::Base>) -> KR::Ref<WB::Base> {
									  hostArrivals.push_back (Clock::now ());
									  return KR::MakeRef<WB::Value> (1);
								  }));
				browser.RegisterScriptObject (hostApp);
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
				webkit_user_content_manager_register_script_message_handler_with_reply (manager, "rawEcho", nullptr);
				KR::SignalConnection handler (manager, "script-message-with-reply-received::rawEcho",
											  G_CALLBACK (RawEcho), nullptr);
				// A block of each path first to warm up, then interleaved blocks whose intervals are
				// pooled (the gap between two blocks is no round trip).
				std::vector<double> hostTimes, rawTimes;
				for (int block = 0; block <= RoundTripBlocks; ++block) {
					hostArrivals.clear ();
					rawArrivals.clear ();
					RoundTripsInPage (engine.GetView (), "hostApp.ping ()");
					RoundTripsInPage (engine.GetView (), "window.webkit.messageHandlers.rawEcho.postMessage (1)");
					if (block == 0)
						continue;
					std::vector<double> hostBlock = Intervals (hostArrivals);
					std::vector<double> rawBlock = Intervals (rawArrivals);
					hostTimes.insert (hostTimes.end (), hostBlock.begin (), hostBlock.end ());
					rawTimes.insert (rawTimes.end (), rawBlock.begin (), rawBlock.end ());
				}
				handler.Disconnect ();
				std::printf ("Round trip per call, pooled over %d interleaved blocks of %d calls each (ms): host "
							 "function median "
							 "%.3f p99 %.3f; raw message median %.3f p99 %.3f (x%.2f, x%.2f)\n",
							 RoundTripBlocks, RoundTrips, Median (hostTimes), Percentile (hostTimes, 0.99),
							 Median (rawTimes), Percentile (rawTimes, 0.99), Median (hostTimes) / Median (rawTimes),
							 Percentile (hostTimes, 0.99) / Percentile (rawTimes, 0.99));
				figures.push_back (Figure ("roundTripP50", Median (hostTimes), Median (rawTimes), hostTimes.size ()));
				figures.push_back (Figure ("roundTripP99", Percentile (hostTimes, 0.99), Percentile (rawTimes, 0.99),
										   hostTimes.size ()));
			}
			WebKitUserContentManager* contentManager = webkit_web_view_get_user_content_manager (home->GetView ());
			webkit_user_content_manager_register_script_message_handler_with_reply (contentManager, "rawEcho", nullptr);
			KR::SignalConnection raw (contentManager, "script-message-with-reply-received::rawEcho",
									  G_CALLBACK (RawEcho), nullptr);
			const std::string hostCall = "hostApp.isSidePanelVisible ()";
			const std::string rawCall = "window.webkit.messageHandlers.rawEcho.postMessage (1)";
			RoundTripsInPage (home->GetView (), hostCall);
			std::vector<double> host = RoundTripsInPage (home->GetView (), hostCall);
			std::vector<double> rawTimes = RoundTripsInPage (home->GetView (), rawCall);
			std::vector<double> host2 = RoundTripsInPage (home->GetView (), hostCall);
			std::vector<double> raw2 = RoundTripsInPage (home->GetView (), rawCall);
			host.insert (host.end (), host2.begin (), host2.end ());
			rawTimes.insert (rawTimes.end (), raw2.begin (), raw2.end ());
			raw.Disconnect ();
			webkit_user_content_manager_unregister_script_message_handler (contentManager, "rawEcho");
			std::printf (
				"Home page, mean round trip over %zu calls (ms): isSidePanelVisible %.3f; raw message %.3f (x%.2f)\n",
				host.size (), Mean (host), Mean (rawTimes), Mean (host) / Mean (rawTimes));
		}
		four.reset ();
		// Last: the cold starts' processes leave nothing behind that the memory samples could count.
		if (Wanted ("coldstart"))
			MeasureColdStarts (desktop, figures);
		if (!jsonPath.empty ()) {
			std::ofstream json (jsonPath);
			json << "{";
			for (std::size_t i = 0; i < figures.size (); ++i)
				json << (i == 0 ? "\n  " : ",\n  ") << figures[i];
			json << "\n}\n";
			if (!json)
				throw std::runtime_error ("cannot write " + jsonPath);
		}
		return 0;
	} catch (const std::exception& error) {
		std::cerr << "IntegrationMeasurement: " << error.what () << "\n";
		return 1;
	}
}
