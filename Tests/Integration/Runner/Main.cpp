// HomeScreenRunner: the home screen with recording host services in a real window, on the
// current display or, without one, on a virtual display of its own.
//   HomeScreenRunner [--seconds N] [--pages home,recent,learn,news] [--screenshot file.png]
#include "KR/GLibHandles.hpp"
#include "Runner/DesktopSession.hpp"
#include "Runner/HomeScreenSession.hpp"
#include "Runner/MainLoop.hpp"
#include "WK/Dialog.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"

#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>

// Arguments are taken in pairs of option and value, and an unknown option ends the run with 2. An
// exception gives 1, and a failed screenshot is only reported.
int main (int argc, char** argv)
{
	int seconds = 0;
	std::string screenshot;
	HS::Integration::SessionOptions options;
	for (int i = 1; i + 1 < argc; i += 2) {
		if (std::strcmp (argv[i], "--seconds") == 0) {
			seconds = std::atoi (argv[i + 1]);
		} else if (std::strcmp (argv[i], "--screenshot") == 0) {
			screenshot = argv[i + 1];
		} else if (std::strcmp (argv[i], "--pages") == 0) {
			// The given list replaces the default pages. Names the session does not know, empty
			// ones included, are dropped there.
			options.pages.clear ();
			std::istringstream list (argv[i + 1]);
			for (std::string page; std::getline (list, page, ',');)
				options.pages.push_back (page);
		} else {
			std::cerr
				<< "usage: HomeScreenRunner [--seconds N] [--pages home,recent,learn,news] [--screenshot file.png]\n";
			return 2;
		}
	}
	try {
		// Declared before the record and the session so that it is destroyed after both.
		HS::Integration::DesktopSession desktop (false);
		HS::Integration::HostRecord record;
		// The spec folder getter is made from this value, so it must be set before the session is
		// constructed.
		record.specFolder = desktop.GetSpecFolder ();
		record.recentList.projects.emplace_back ("Harbour tower", "/projects/harbour-tower.pln", "pln", 1700000000, "",
												 12345678, false, false);
		HS::Integration::HomeScreenSession session (options, record);
		WK::Gtk::GtkPresenter& presenter = desktop.GetBackend ().GetPresenter ();
		bool closed = false;
		presenter.closeRequested = [&] (const WK::Dialog&) { closed = true; };
		presenter.Present (session.GetDialog ());
		// Zero seconds means no limit in practice: 24 * 365 = 8760 hours, a finite time that
		// RunUntil can add to the clock.
		auto limit = seconds > 0 ? std::chrono::milliseconds (seconds * 1000)
								 : std::chrono::milliseconds (std::chrono::hours (24 * 365));
		HS::Integration::RunUntil ([&] { return closed; }, limit);
		// The callback refers to the local flag, which is destroyed before the desktop session
		// that holds the presenter.
		presenter.closeRequested = nullptr;
		if (!screenshot.empty () && !closed) {
			GdkWindow* window = gtk_widget_get_window (GTK_WIDGET (presenter.GetWindow (session.GetDialog ())));
			// The call returns a new reference, which the handle takes over and releases. It is
			// null when the window could not be captured, hence the test before saving.
			auto image = KR::GObjectHandle<GdkPixbuf>::Adopt (gdk_pixbuf_get_from_window (
				window, 0, 0, gdk_window_get_width (window), gdk_window_get_height (window)));
			if (!image || !gdk_pixbuf_save (image.Get (), screenshot.c_str (), "png", nullptr, nullptr))
				std::cerr << "HomeScreenRunner: no screenshot\n";
		}
		for (const std::string& entry : record.logEntries)
			std::cout << entry << "\n";
		return 0;
	} catch (const std::exception& error) {
		std::cerr << "HomeScreenRunner: " << error.what () << "\n";
		return 1;
	}
}
