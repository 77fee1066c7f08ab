/*
 * Drives the tour as a state machine on the GTK main loop. Start arms a one-shot timer, and each
 * Tick acts on the current phase: it waits for the window, asks the shown page whether it is
 * ready, or captures it once it has settled. WebKit's answers arrive later in OnReadinessAnswer
 * and OnSnapshot, which lead on to another tick, to PageReady or to Save. Save moves to the next
 * page or finishes the tour. The steps share the members without a lock, which relies on all of
 * them running on the main loop.
 */
#include "Gtk/ScreenshotTour.hpp"

#include "KR/CallbackGuard.hpp"

#include <webkit2/webkit2.h>

#include <iostream>

namespace Host::Gtk {

namespace {

// True once the app has booted, nothing shows a loading view any more, every image is in and no
// animation with an end is still running (buttons pop in at a smaller scale as they appear).
constexpr const char* readinessScript = R"js((() => {
  if (window.isInitialized !== true || document.readyState !== 'complete') return false;
  if (document.querySelector('.start-spinner, [role="status"]')) return false;
  if (!Array.from(document.images).every((image) => image.complete)) return false;
  return typeof document.getAnimations !== 'function' || document.getAnimations().every(
    (animation) => animation.playState !== 'running' || animation.effect?.getTiming().iterations === Infinity);
})())js";

using CairoSurface = KR::GLibHandle<cairo_surface_t, cairo_surface_destroy>;
using CairoContext = KR::GLibHandle<cairo_t, cairo_destroy>;

// Searches depth first and keeps the first match. An unmapped widget is skipped with everything
// below it, so a browser inside a hidden page is not found. The search starts with a null result,
// which also serves as the sign to go on.
void FindMappedWebView (GtkWidget* widget, gpointer data)
{
	auto* found = static_cast<WebKitWebView**> (data);
	if (*found != nullptr || !gtk_widget_get_mapped (widget))
		return;
	if (WEBKIT_IS_WEB_VIEW (widget)) {
		*found = WEBKIT_WEB_VIEW (widget);
		return;
	}
	if (GTK_IS_CONTAINER (widget))
		gtk_container_forall (GTK_CONTAINER (widget), &FindMappedWebView, data);
}

// The browser of the page in front, nullptr when that page is native.
WebKitWebView* ShownWebView (GtkWindow* window)
{
	WebKitWebView* found = nullptr;
	FindMappedWebView (GTK_WIDGET (window), &found);
	return found;
}

// The window as the display shows it, as a cairo image; empty when it cannot be read.
CairoSurface CaptureWindow (GtkWindow* window, std::string& problem)
{
	GdkWindow* gdkWindow = gtk_widget_get_window (GTK_WIDGET (window));
	if (gdkWindow == nullptr) {
		problem = "the window is not shown";
		return {};
	}
	int width = gdk_window_get_width (gdkWindow);
	int height = gdk_window_get_height (gdkWindow);
	KR::GObjectHandle<GdkPixbuf> pixels =
		KR::GObjectHandle<GdkPixbuf>::Adopt (gdk_pixbuf_get_from_window (gdkWindow, 0, 0, width, height));
	if (!pixels) {
		problem = "the window's pixels could not be read";
		return {};
	}
	// The copy gives an image surface of known size and format that the page's snapshot can be
	// painted over before it is written.
	CairoSurface image (cairo_image_surface_create (CAIRO_FORMAT_RGB24, width, height));
	CairoContext cr (cairo_create (image.Get ()));
	gdk_cairo_set_source_pixbuf (cr.Get (), pixels.Get (), 0, 0);
	cairo_paint (cr.Get ());
	return image;
}

// Paints what the web view rendered over its place in the window image: the display's copy of a
// view that the web process composites itself may be blank.
void PaintViewSnapshot (cairo_surface_t* image, GtkWindow* window, WebKitWebView* view, cairo_surface_t* snapshot)
{
	int x = 0;
	int y = 0;
	// When the two widgets have no common place to measure from, the window image stays as it was
	// captured.
	if (!gtk_widget_translate_coordinates (GTK_WIDGET (view), GTK_WIDGET (window), 0, 0, &x, &y))
		return;
	CairoContext cr (cairo_create (image));
	GtkAllocation allocation;
	gtk_widget_get_allocation (GTK_WIDGET (view), &allocation);
	// The clip keeps a snapshot larger than the view from covering the window's other widgets.
	cairo_rectangle (cr.Get (), x, y, allocation.width, allocation.height);
	cairo_clip (cr.Get ());
	cairo_set_source_surface (cr.Get (), snapshot, x, y);
	cairo_paint (cr.Get ());
}

bool SavePng (cairo_surface_t* image, const std::filesystem::path& file, std::string& problem)
{
	cairo_status_t status = cairo_surface_write_to_png (image, file.c_str ());
	if (status != CAIRO_STATUS_SUCCESS) {
		problem = cairo_status_to_string (status);
		return false;
	}
	return true;
}

}

ScreenshotTour::ScreenshotTour (GtkWindow* window, std::filesystem::path folder, std::vector<Page> pages,
								std::function<void (bool)> finished, Timing timing) :
	window (KR::GObjectHandle<GtkWindow>::Take (window)),
	folder (std::move (folder)), pages (std::move (pages)), finished (std::move (finished)), timing (timing),
	cancellable (KR::GObjectHandle<GCancellable>::Adopt (g_cancellable_new ()))
{
}

ScreenshotTour::~ScreenshotTour ()
{
	if (timer != 0)
		g_source_remove (timer);
	// A readiness answer still on its way finds the cancellable set and leaves this object alone.
	g_cancellable_cancel (cancellable.Get ());
}

void ScreenshotTour::Start ()
{
	// A folder that already exists is no error here. On a real error Finish runs inside Start, so
	// the `finished` callback may be called before Start returns.
	std::error_code error;
	std::filesystem::create_directories (folder, error);
	if (error) {
		KR_WARNING ("Cannot create \"%T\": %T", folder.string (), error.message ());
		Finish (false);
		return;
	}
	phase = Phase::WaitingForWindow;
	// No page is shown yet; the clock is started so that the wait for the window is bounded by the
	// same timeout.
	pageShown = std::chrono::steady_clock::now ();
	Schedule (timing.pollInterval);
}

// Replaces a timer that is still pending, so at most one tick is due at a time.
void ScreenshotTour::Schedule (std::chrono::milliseconds delay)
{
	if (timer != 0)
		g_source_remove (timer);
	timer = g_timeout_add (static_cast<guint> (delay.count ()), &ScreenshotTour::OnTick, this);
}

gboolean ScreenshotTour::OnTick (gpointer data)
{
	auto* tour = static_cast<ScreenshotTour*> (data);
	// The source ends with this call. Its id is cleared before Tick, which may store a new one
	// through Schedule; a stale id would later be removed a second time.
	tour->timer = 0;
	KR_GUARDED ("screenshot tour", [tour] { tour->Tick (); });
	return G_SOURCE_REMOVE;
}

std::chrono::milliseconds ScreenshotTour::SincePageShown () const
{
	return std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::steady_clock::now () - pageShown);
}

void ScreenshotTour::Tick ()
{
	switch (phase) {
		case Phase::WaitingForWindow:
			// A mapped window starts the first page; until then the tour polls.
			if (gtk_widget_get_mapped (GTK_WIDGET (window.Get ()))) {
				current = 0;
				ShowCurrentPage ();
			} else if (SincePageShown () > timing.pageTimeout) {
				KR_WARNING ("The home screen window did not appear.");
				Finish (false);
			} else {
				Schedule (timing.pollInterval);
			}
			return;
		case Phase::WaitingForPage: {
			// The answer to the question under way schedules the next step itself.
			if (askPending)
				return;
			WebKitWebView* view = ShownWebView (window.Get ());
			if (view == nullptr) {
				// A native page has nothing to wait for but its first drawing.
				PageReady (true);
				return;
			}
			if (SincePageShown () > timing.pageTimeout) {
				PageReady (false);
				return;
			}
			const Page& page = pages[current];
			// The script runs once for each showing of a page, and the first question waits one
			// poll interval so that it can take effect. Its result is not looked at.
			if (!scriptRun && !page.prepare.empty ()) {
				scriptRun = true;
				webkit_web_view_evaluate_javascript (view, page.prepare.c_str (), -1, nullptr, nullptr, nullptr,
													 nullptr, nullptr);
				Schedule (timing.pollInterval);
				return;
			}
			// The page's own condition first; once it holds, whether the app has booted and shows
			// everything, so that the two are met one right after the other.
			askingCondition = !page.readyWhen.empty () && !conditionMet;
			const char* question = askingCondition ? page.readyWhen.c_str () : readinessScript;
			// For a page with its own condition, a true answer sets conditionMet and a tick
			// without delay asks the readiness script. If that says false, conditionMet is cleared
			// and 100 ms later, by default, the condition is asked again.
			askPending = true;
			webkit_web_view_evaluate_javascript (view, question, -1, nullptr, nullptr, cancellable.Get (),
												 &ScreenshotTour::OnReadinessAnswer, this);
			return;
		}
		case Phase::Settling: Capture (); return;
		// While a snapshot is under way, or after the end, a tick has nothing to do.
		case Phase::Capturing:
		case Phase::Done: return;
	}
}

void ScreenshotTour::OnReadinessAnswer (GObject* source, GAsyncResult* result, gpointer data)
{
	KR::GErrorHandle error;
	auto value = KR::GObjectHandle<JSCValue>::Adopt (
		webkit_web_view_evaluate_javascript_finish (WEBKIT_WEB_VIEW (source), result, error.Out ()));
	bool cancelled = g_error_matches (error.Get (), G_IO_ERROR, G_IO_ERROR_CANCELLED);
	// A script that fails gives no value, and one that returns something other than a boolean
	// proves nothing; both count as not ready, so the page is asked again until it times out.
	bool ready = value && jsc_value_is_boolean (value.Get ()) && jsc_value_to_boolean (value.Get ());
	if (cancelled)
		return;
	// The pointer is used only past the check above, because a cancelled answer can arrive after
	// the tour is destroyed.
	auto* tour = static_cast<ScreenshotTour*> (data);
	KR_GUARDED ("screenshot tour", [tour, ready] {
		tour->askPending = false;
		if (tour->askingCondition) {
			tour->conditionMet = ready;
			tour->Schedule (ready ? std::chrono::milliseconds (0) : tour->timing.pollInterval);
		} else if (ready) {
			tour->PageReady (true);
		} else {
			// Not booted yet, or busy again: the condition is asked again too.
			tour->conditionMet = false;
			tour->Schedule (tour->timing.pollInterval);
		}
	});
}

// Resets what belongs to a single page. The clock starts before `show` is called, so the time that
// call takes counts towards both the reported time and the timeout.
void ScreenshotTour::ShowCurrentPage ()
{
	phase = Phase::WaitingForPage;
	pageShown = std::chrono::steady_clock::now ();
	scriptRun = false;
	conditionMet = false;
	pages[current].show ();
	Schedule (timing.pollInterval);
}

void ScreenshotTour::PageReady (bool ready)
{
	currentReady = ready;
	// One entry is added for each page, ready or not, so the times stay in page order and Save can
	// report the last one. A native page is ready at its first tick, so its time is roughly one
	// poll interval.
	readyAfter.push_back (SincePageShown ());
	if (!ready) {
		// Stays false for the rest of the tour: a single late page makes the final result a
		// failure, though the remaining pages are still captured.
		allReady = false;
		KR_WARNING ("The page of %T did not get ready within %d ms; capturing it as it is.", pages[current].fileName,
					timing.pageTimeout.count ());
	}
	WebKitWebView* view = ShownWebView (window.Get ());
	if (view != nullptr && !pages[current].script.empty ()) {
		// A script's focus shows only in a browser that has the keyboard focus itself.
		gtk_window_present (window.Get ());
		gtk_widget_grab_focus (GTK_WIDGET (view));
		webkit_web_view_evaluate_javascript (view, pages[current].script.c_str (), -1, nullptr, nullptr,
											 cancellable.Get (), nullptr, nullptr);
	}
	// The script above is not waited for; the settle time, 700 ms by default, is what lets its
	// effect and the last drawing reach the screen.
	phase = Phase::Settling;
	Schedule (timing.settle);
}

void ScreenshotTour::Capture ()
{
	phase = Phase::Capturing;
	WebKitWebView* view = ShownWebView (window.Get ());
	// A native page has no picture of its own, so the window's pixels are used alone.
	if (view == nullptr) {
		Save (nullptr, nullptr);
		return;
	}
	webkit_web_view_get_snapshot (view, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE,
								  cancellable.Get (), &ScreenshotTour::OnSnapshot, this);
}

void ScreenshotTour::OnSnapshot (GObject* source, GAsyncResult* result, gpointer data)
{
	KR::GErrorHandle error;
	CairoSurface owned (webkit_web_view_get_snapshot_finish (WEBKIT_WEB_VIEW (source), result, error.Out ()));
	bool cancelled = g_error_matches (error.Get (), G_IO_ERROR, G_IO_ERROR_CANCELLED);
	std::string problem = error ? error->message : "";
	if (cancelled)
		return;
	auto* tour = static_cast<ScreenshotTour*> (data);
	KR_GUARDED ("screenshot tour", [tour, &owned, &problem, source] {
		// A missing snapshot does not fail the page: Save gets null and keeps what the window
		// shows. The surface stays owned here, so it lives until Save has returned.
		if (!owned)
			KR_WARNING ("The page's own picture could not be taken (%T); using the window's.", problem);
		tour->Save (WEBKIT_WEB_VIEW (source), owned.Get ());
	});
}

void ScreenshotTour::Save (WebKitWebView* view, cairo_surface_t* snapshot)
{
	std::filesystem::path file = folder / pages[current].fileName;
	std::string problem;
	CairoSurface image = CaptureWindow (window.Get (), problem);
	if (image && view != nullptr && snapshot != nullptr)
		PaintViewSnapshot (image.Get (), window.Get (), view, snapshot);
	// `problem` holds the reason from whichever step failed, the capture or the writing.
	if (image && SavePng (image.Get (), file, problem)) {
		saved.push_back (file);
		std::cout << "  " << file.string () << " (ready after " << readyAfter.back ().count () << " ms"
				  << (currentReady ? ")" : ", NOT READY)") << "\n";
	} else {
		allReady = false;
		KR_WARNING ("Cannot save \"%T\": %T", file.string (), problem);
	}
	// Runs even when saving failed, and before the next page is shown, since the view still
	// belongs to this page.
	if (view != nullptr && !pages[current].afterScript.empty ())
		webkit_web_view_evaluate_javascript (view, pages[current].afterScript.c_str (), -1, nullptr, nullptr, nullptr,
											 nullptr, nullptr);
	// With four pages, the index goes from 0 to 3, and reaching 4 ends the tour.
	if (++current < pages.size ())
		ShowCurrentPage ();
	else
		Finish (allReady);
}

void ScreenshotTour::Finish (bool success)
{
	// The phase is set before the callback, so a tick that comes during or after it does nothing.
	phase = Phase::Done;
	if (finished)
		finished (success);
}

}
