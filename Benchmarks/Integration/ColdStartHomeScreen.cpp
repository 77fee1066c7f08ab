// The home screen's cold start: from process start to the Home page's content painted in the whole
// window (navigator, header and the four pages, Home in front), made as a host makes it. Prints
// "painted <wall-clock milliseconds>" and exits. Runs on the display it is given.
#include "BenchHost.hpp"
#include "PaintStamp.hpp"
#include "Runner/DesktopSession.hpp"
#include "Runner/HomeScreenSession.hpp"
#include "Runner/MainLoop.hpp"
#include "Runner/PageScript.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"

#include <chrono>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

int main ()
{
	HS::Bench::PrintStage ("main");
	try {
		HS::Integration::DesktopSession desktop (false);
		HS::Bench::PrintStage ("gtk");
		// The record the static copy was made with, so that both show the same page.
		HS::Integration::HostRecord record;
		HS::Bench::FillHostRecord (desktop, record);
		HS::Integration::HomeScreenSession session (HS::Integration::SessionOptions (), record);
		HS::Bench::PrintStage ("dialog");
		desktop.GetBackend ().GetPresenter ().Present (session.GetDialog ());
		HS::Bench::PrintStage ("presented");
		WK::Gtk::WebKitBrowserEngine* home = session.FindEngine ("home");
		// The boot comes as a message; polling the mark before it would queue behind the boot.
		if (home == nullptr ||
			!HS::Integration::RunUntil ([&] { return home->IsBooted (); }, std::chrono::seconds (30)))
			throw std::runtime_error ("Home did not boot");
		HS::Bench::PrintStage ("booted");
		std::optional<std::string> painted = HS::Bench::WaitForRoutePaint (home->GetView ());
		if (!painted)
			throw std::runtime_error ("Home did not paint");
		if (std::optional<std::string> times = HS::Integration::Evaluate (
				home->GetView (), HS::Bench::ReadDocumentTimesScript, std::chrono::seconds (2)))
			std::printf ("document %s\n", times->c_str ());
		std::printf ("painted %s\n", painted->c_str ());
		std::fflush (stdout);
		return 0;
	} catch (const std::exception& error) {
		std::fprintf (stderr, "ColdStartHomeScreen: %s\n", error.what ());
		return 1;
	}
}
