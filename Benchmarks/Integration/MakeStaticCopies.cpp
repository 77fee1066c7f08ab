// Makes the floors of the routes' first paint at build time: each page the measurement uses is
// booted once in the real engine under a virtual display of its own, and once its route has
// painted, its markup at that moment with the same style block and without its scripts is written to
// <folder>/static-<route>.html. The measurement adds its paint stamp when it loads a copy.
//   MakeStaticCopies <folder> [route ...]   (default: home)
#include "BenchHost.hpp"
#include "PaintStamp.hpp"
#include "Runner/DesktopSession.hpp"
#include "Runner/HomeScreenSession.hpp"
#include "Runner/MainLoop.hpp"
#include "Runner/PageScript.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The page as it shows once painted: scripts go (the copy must not boot again); the style block
// and every attribute the render set stay.
constexpr const char* CopyScript = "var copy = document.documentElement.cloneNode (true);"
								   "copy.querySelectorAll ('script').forEach (function (s) { s.remove (); });"
								   "return '<!doctype html>' + copy.outerHTML;";

std::string CopyOfPage (HS::Integration::DesktopSession& desktop, HS::Integration::HostRecord& record,
						const std::string& route)
{
	HS::Integration::SessionOptions options;
	options.pages = {route};
	HS::Integration::HomeScreenSession session (options, record);
	WK::Gtk::WebKitBrowserEngine* engine = session.FindEngine (route);
	if (engine == nullptr)
		throw std::runtime_error ("no page for the route " + route);
	desktop.GetBackend ().GetPresenter ().Present (session.GetDialog ());
	if (!HS::Bench::WaitForRoutePaint (engine->GetView ()))
		throw std::runtime_error ("the " + route + " page did not paint");
	// The page as it was at the route's first paint: later answers (the news falling back offline,
	// say) would make the floor a different page.
	std::optional<std::string> json =
		HS::Integration::Evaluate (engine->GetView (), CopyScript, std::chrono::seconds (10));
	if (!json)
		throw std::runtime_error ("no copy of the " + route + " page: " + HS::Integration::LastError ());
	std::string html = nlohmann::json::parse (*json).get<std::string> ();
	if (html.find ("</body>") == std::string::npos || html.find ("<style") == std::string::npos)
		throw std::runtime_error ("the copy of the " + route + " page has no body or no style block");
	return html;
}

}

int main (int argc, char** argv)
{
	if (argc < 2) {
		std::fprintf (stderr, "usage: MakeStaticCopies <folder> [route ...]\n");
		return 2;
	}
	std::filesystem::path folder (argv[1]);
	std::vector<std::string> routes (argv + 2, argv + argc);
	if (routes.empty ())
		routes.emplace_back ("home");
	try {
		HS::Integration::DesktopSession desktop;
		HS::Integration::HostRecord record;
		HS::Bench::FillHostRecord (desktop, record);
		std::filesystem::create_directories (folder);
		for (const std::string& route : routes) {
			std::string html = CopyOfPage (desktop, record, route);
			// Written whole or not at all: a build that stops half way leaves no half copy behind.
			std::filesystem::path file = folder / ("static-" + route + ".html");
			std::filesystem::path part = file;
			part += ".part";
			std::ofstream (part, std::ios::binary) << html;
			std::filesystem::rename (part, file);
			std::printf ("MakeStaticCopies: %s (%zu bytes)\n", file.c_str (), html.size ());
		}
		return 0;
	} catch (const std::exception& error) {
		std::fprintf (stderr, "MakeStaticCopies: %s\n", error.what ());
		return 1;
	}
}
