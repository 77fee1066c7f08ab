#include "DemoTour.hpp"

#include "Model/EntryId.hpp"
#include "Model/EntryIds.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"

#include <array>

namespace Host {

namespace {

// One stop of the tour: the page it shows, what it does there, and the picture it saves. The
// scripts run in the page (empty: none); Gtk::ScreenshotTour::Page says when.
struct TourStop {
	const char* fileName;
	const HS::EntryId& entry;
	// The local content server is stopped before the page is shown.
	bool offline = false;
	const char* prepare = "";
	const char* readyWhen = "";
	const char* script = "";
	const char* afterScript = "";
};

// Moves the focus two cards along the Recent grid with the arrow keys.
constexpr const char* moveFocusAlongRecentCards = R"js((() => {
	  const card = document.querySelector('#grid-recent-files [role="gridcell"][tabindex="0"]');
	  if (!card) return;
	  card.focus();
	  for (const key of ['ArrowRight', 'ArrowRight']) {
	    document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
	  }
	  // Keys sent by a script do not count as the user's: the ring is asked for as a keyboard would.
	  setTimeout(() => {
	    const focused = document.activeElement;
	    focused.blur();
	    focused.focus({ focusVisible: true });
	  }, 100);
	})())js";

// Press the presentation-mode toggle unless it is in the wanted state already.
constexpr const char* presentationModeOn =
	"(() => { const toggle = document.getElementById('presentation-mode-toggle');"
	" if (toggle && toggle.getAttribute('aria-pressed') !== 'true') toggle.click(); })()";
constexpr const char* presentationModeOff =
	"(() => { const toggle = document.getElementById('presentation-mode-toggle');"
	" if (toggle && toggle.getAttribute('aria-pressed') !== 'false') toggle.click(); })()";
constexpr const char* presentationModeShown =
	"document.querySelector('#presentation-mode-toggle[aria-pressed=\"true\"]') !== null";

// The News page asks for its content again, as it does when the host tells it to.
constexpr const char* reloadNews = "window.onMessage({ key: 'news', type: 'reinit', payload: '' })";
constexpr const char* contentFreshnessShown = "document.getElementById('content-freshness') !== null";

// Every page, then states worth seeing: the Recent page as a keyboard user sees it, the Recent
// page in presentation mode, and the News page showing its cached news after the content server
// has gone.
const std::array<TourStop, 8> stops {{
	{.fileName = "home.png", .entry = HS::HomeEntryId},
	{.fileName = "recent-projects.png", .entry = HS::RecentProjectsEntryId},
	{.fileName = "recent-projects-keyboard.png",
	 .entry = HS::RecentProjectsEntryId,
	 .script = moveFocusAlongRecentCards},
	{.fileName = "learn.png", .entry = HS::LearnEntryId},
	{.fileName = "news.png", .entry = HS::NewsEntryId},
	{.fileName = "about.png", .entry = HS::AboutEntryId},
	// The page remembers the mode; the stop puts it back so that the next run starts as the user
	// left it.
	{.fileName = "recent-presentation.png",
	 .entry = HS::RecentProjectsEntryId,
	 .prepare = presentationModeOn,
	 .readyWhen = presentationModeShown,
	 .afterScript = presentationModeOff},
	{.fileName = "news-offline.png",
	 .entry = HS::NewsEntryId,
	 .offline = true,
	 .prepare = reloadNews,
	 .readyWhen = contentFreshnessShown},
}};

}

std::vector<std::string> DemoTourScreenshotNames ()
{
	std::vector<std::string> names;
	names.reserve (stops.size ());
	for (const TourStop& stop : stops)
		names.emplace_back (stop.fileName);
	return names;
}

std::vector<Gtk::ScreenshotTour::Page> MakeDemoTourPages (HS::UI::HomeScreenDialogDecorator& decorator,
														  const std::function<void ()>& stopContentServer)
{
	std::vector<Gtk::ScreenshotTour::Page> pages;
	pages.reserve (stops.size ());
	for (const TourStop& stop : stops) {
		HS::EntryId id = stop.entry;
		bool offline = stop.offline;
		pages.push_back ({.fileName = stop.fileName,
						  .show =
							  [&decorator, stopContentServer, id, offline] {
								  if (offline)
									  stopContentServer ();
								  decorator.SwitchToEntryPage (id);
							  },
						  .script = stop.script,
						  .prepare = stop.prepare,
						  .readyWhen = stop.readyWhen,
						  .afterScript = stop.afterScript});
	}
	return pages;
}

}
