#pragma once

#include "KR/GLibHandles.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Host::Gtk {

// Walks through the home screen's pages without a user and saves a PNG of the window for each:
// shows a page, waits until its document has booted and rendered its content (a native page gets
// a short settle time), then captures the window. Every wait is bounded; a page that does not get
// ready in time is still captured, but the tour then ends as failed.
class ScreenshotTour final {
public:
	struct Page {
		std::string fileName;		 // "home.png"
		std::function<void ()> show; // brings the page to the front
		std::string script = {};	 // run in the page once it is ready, before it settles
		std::string prepare {};		 // run once in the shown page before waiting for it
		std::string readyWhen {};	 // a further condition of readiness (a script expression), asked on its own
		std::string afterScript {};	 // run in the page once it is saved (puts back what prepare set)
	};
	struct Timing {
		std::chrono::milliseconds pollInterval {100};
		std::chrono::milliseconds settle {700};
		std::chrono::milliseconds pageTimeout {30000};
	};

	// `finished` is called once with true when every page was ready and saved.
	ScreenshotTour (GtkWindow* window, std::filesystem::path folder, std::vector<Page> pages,
					std::function<void (bool)> finished, Timing timing);
	ScreenshotTour (const ScreenshotTour&) = delete;
	ScreenshotTour& operator= (const ScreenshotTour&) = delete;
	~ScreenshotTour ();

	void Start ();
	// The files saved so far, in page order.
	const std::vector<std::filesystem::path>& GetSavedFiles () const { return saved; }
	// How long each page took from being shown until it was ready, in page order.
	const std::vector<std::chrono::milliseconds>& GetReadyTimes () const { return readyAfter; }

private:
	enum class Phase {
		WaitingForWindow,
		WaitingForPage,
		Settling,
		Capturing,
		Done
	};

	static gboolean OnTick (gpointer data);
	static void OnReadinessAnswer (GObject* source, GAsyncResult* result, gpointer data);
	static void OnSnapshot (GObject* source, GAsyncResult* result, gpointer data);

	void Tick ();
	void ShowCurrentPage ();
	void PageReady (bool ready);
	void Capture ();
	// Saves the window with the page's own picture over the view (when there is one).
	void Save (WebKitWebView* view, cairo_surface_t* snapshot);
	void Finish (bool success);
	void Schedule (std::chrono::milliseconds delay);
	std::chrono::milliseconds SincePageShown () const;

	KR::GObjectHandle<GtkWindow> window;
	std::filesystem::path folder;
	std::vector<Page> pages;
	std::function<void (bool)> finished;
	Timing timing;
	KR::GObjectHandle<GCancellable> cancellable;
	std::vector<std::filesystem::path> saved;
	std::vector<std::chrono::milliseconds> readyAfter;
	std::size_t current = 0;
	Phase phase = Phase::WaitingForWindow;
	bool allReady = true;
	bool currentReady = false;
	bool askPending = false;
	// Whether the pending question is the page's own condition, and whether that held last time.
	bool askingCondition = false;
	bool conditionMet = false;
	bool scriptRun = false;
	guint timer = 0;
	std::chrono::steady_clock::time_point pageShown;
};

}
