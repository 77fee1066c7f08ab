#include "Gtk/HostApplication.hpp"

#include "KR/Assert.hpp"
#include "KR/CallbackGuard.hpp"

#include <glib-unix.h>

#include <csignal>
#include <iostream>
#include <utility>

namespace Host::Gtk {

HostApplication::HostApplication (const char* applicationId, SessionFactory makeSession,
								  std::vector<std::string> screenshotNames) :
	application (
		KR::GObjectHandle<GtkApplication>::Adopt (gtk_application_new (applicationId, G_APPLICATION_DEFAULT_FLAGS))),
	makeSession (std::move (makeSession)), screenshotNames (std::move (screenshotNames))
{
	GApplication* app = G_APPLICATION (application.Get ());
	const GOptionEntry entries[] = {{"screenshots", 0, G_OPTION_FLAG_NONE, G_OPTION_ARG_FILENAME,
									 screenshotArgument.Out (), "Save a PNG of every page into DIR, then exit", "DIR"},
									{"list-screenshots", 0, G_OPTION_FLAG_NONE, G_OPTION_ARG_NONE,
									 &listScreenshotsArgument,
									 "Print the names of the pictures --screenshots saves, then exit", nullptr},
									{"inspector", 0, G_OPTION_FLAG_NONE, G_OPTION_ARG_NONE, &inspectorArgument,
									 "Enable the web inspector in the pages", nullptr},
									// Collected only to be refused: the host opens no files.
									{G_OPTION_REMAINING, 0, G_OPTION_FLAG_NONE, G_OPTION_ARG_FILENAME_ARRAY,
									 otherArguments.Out (), nullptr, nullptr},
									{}};
	g_application_add_main_option_entries (app, entries);
	g_application_set_option_context_summary (
		app, "The home screen in a window of its own, with a local content server for its pages.\n"
			 "A second start brings the open window to the front.");
	connections.emplace_back (app, "handle-local-options", G_CALLBACK (OnHandleLocalOptions), this);
	connections.emplace_back (app, "startup", G_CALLBACK (OnStartup), this);
	connections.emplace_back (app, "activate", G_CALLBACK (OnActivate), this);
	connections.emplace_back (app, "shutdown", G_CALLBACK (OnShutdown), this);
}

HostApplication::~HostApplication ()
{
	session.reset ();
	connections.clear ();
}

int HostApplication::Run (int argc, char** argv)
{
	int status = g_application_run (G_APPLICATION (application.Get ()), argc, argv);
	return status != 0 ? status : exitCode;
}

void HostApplication::Quit ()
{
	g_application_quit (G_APPLICATION (application.Get ()));
}

gint HostApplication::OnHandleLocalOptions (GApplication*, GVariantDict*, gpointer data)
{
	auto* self = static_cast<HostApplication*> (data);
	return KR_GUARDED (
		"HostApplication::HandleLocalOptions", [self] { return self->HandleLocalOptions (); }, 1);
}

// After the options are parsed and before the instance registers: a non-negative result ends the
// process with it.
gint HostApplication::HandleLocalOptions ()
{
	GApplication* app = G_APPLICATION (application.Get ());
	if (otherArguments && otherArguments.Get ()[0] != nullptr) {
		std::cerr << "The host opens no files: \"" << otherArguments.Get ()[0]
				  << "\" is not one of its options (see --help).\n";
		return 1;
	}
	// Needs no display: the checks of a screenshot run ask for the names before they start one.
	if (listScreenshotsArgument != FALSE) {
		for (const std::string& name : screenshotNames)
			std::cout << name << "\n";
		return 0;
	}
	if (screenshotArgument) {
		if (screenshotArgument.Get ()[0] == '\0') {
			std::cerr << "--screenshots needs the folder to save the pictures into.\n";
			return 1;
		}
		options.screenshotFolder = std::filesystem::absolute (screenshotArgument.Get ());
		// A screenshot run neither hands over to an open window nor takes later starts from the
		// user: it runs on its own, beside any other instance.
		g_application_set_flags (app, GApplicationFlags (g_application_get_flags (app) | G_APPLICATION_NON_UNIQUE));
	}
	options.developerExtras = inspectorArgument != FALSE;

	// GTK's own options (--display...) are read by now; without a display the application's start
	// would end the process with a bare warning.
	if (!gtk_init_check (nullptr, nullptr)) {
		std::cerr << "No display to show the home screen on (set DISPLAY or WAYLAND_DISPLAY, or run it "
					 "under xvfb-run).\n";
		return 1;
	}
	// Without a session bus this succeeds as an instance of its own.
	KR::GErrorHandle error;
	if (!g_application_register (app, nullptr, error.Out ())) {
		KR_WARNING ("The host could not start: %T", error->message);
		return 1;
	}
	if (g_application_get_is_remote (app))
		std::cout << "The home screen is open already; its window comes to the front.\n";
	return -1;
}

void HostApplication::OnStartup (GApplication* app, gpointer data)
{
	auto* self = static_cast<HostApplication*> (data);
	gtk_window_set_default_icon_name (g_application_get_application_id (app));
	// Ctrl+C in the terminal or a polite kill ends the main loop, so the host shuts down in order.
	self->signalSources.push_back (g_unix_signal_add (SIGINT, &OnQuitSignal, self));
	self->signalSources.push_back (g_unix_signal_add (SIGTERM, &OnQuitSignal, self));
}

gboolean HostApplication::OnQuitSignal (gpointer data)
{
	static_cast<HostApplication*> (data)->Quit ();
	return G_SOURCE_CONTINUE;
}

void HostApplication::OnActivate (GApplication*, gpointer data)
{
	auto* self = static_cast<HostApplication*> (data);
	KR_GUARDED ("HostApplication::Activate", [self] { self->Activate (); });
}

// Every start in this instance: the first makes the home screen, later ones (here or handed over
// from another process) bring its window to the front.
void HostApplication::Activate ()
{
	if (started) {
		g_info ("Started again: the open window comes to the front.");
		if (GtkWindow* window = gtk_application_get_active_window (application.Get ()))
			gtk_window_present (window);
		return;
	}
	started = true;
	session = makeSession (options, *this);
	if (session)
		g_info ("The home screen is open (application id %s).",
				g_application_get_application_id (G_APPLICATION (application.Get ())));
}

void HostApplication::OnShutdown (GApplication*, gpointer data)
{
	auto* self = static_cast<HostApplication*> (data);
	for (guint source : std::exchange (self->signalSources, {}))
		g_source_remove (source);
	// The home screen goes while GTK is still up; it reports on the main loop, which runs no more.
	KR_GUARDED ("HostApplication::Shutdown", [self] { self->session.reset (); });
}

}
