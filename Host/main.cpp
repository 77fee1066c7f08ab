// The sample host: the home screen as a desktop application with real services and a local
// content server. `--screenshots DIR` walks through the demo tour (DemoTour), saves a PNG of each
// stop and exits; `--list-screenshots` prints the names of those pictures. The options and the
// single instance are the application's (Gtk/HostApplication), the running home screen is
// HomeScreenSession.

#include "DemoTour.hpp"
#include "Gtk/HostApplication.hpp"
#include "HomeScreenSession.hpp"

int main (int argc, char** argv)
{
	Host::Gtk::HostApplication application (HOMESCREEN_HOST_APPLICATION_ID, &Host::StartHomeScreenSession,
											Host::DemoTourScreenshotNames ());
	return application.Run (argc, argv);
}
