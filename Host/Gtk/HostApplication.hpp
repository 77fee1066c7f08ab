#pragma once

#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"

#include <gtk/gtk.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Host::Gtk {

// What the command line asks of the host.
struct HostOptions {
	std::optional<std::filesystem::path> screenshotFolder;
	bool developerExtras = false;
};

// The host as a GNOME application: reads its options, keeps one instance per session (a later
// start brings the open window to the front and ends), and runs the home screen while the
// application runs. A screenshot run is an instance of its own, and without a session bus every
// start is.
class HostApplication final {
public:
	// Whatever the running host is made of; it adds its window to the application.
	class ISession {
	public:
		virtual ~ISession () = default;
	};
	// Called on the first start in the instance that keeps running; may return nothing after
	// reporting why (and calling Quit).
	using SessionFactory = std::function<std::unique_ptr<ISession> (const HostOptions&, HostApplication&)>;

	// `screenshotNames` are the pictures a screenshot run saves, for `--list-screenshots`.
	HostApplication (const char* applicationId, SessionFactory makeSession, std::vector<std::string> screenshotNames);
	HostApplication (const HostApplication&) = delete;
	HostApplication& operator= (const HostApplication&) = delete;
	~HostApplication ();

	// The process's exit code.
	int Run (int argc, char** argv);

	GtkApplication* GetApplication () const { return application.Get (); }
	// Ends the main loop; the session goes before Run returns.
	void Quit ();
	// The exit code Run returns when the application itself did not fail.
	void SetExitCode (int code) { exitCode = code; }

private:
	static gint OnHandleLocalOptions (GApplication* application, GVariantDict* options, gpointer data);
	static void OnStartup (GApplication* application, gpointer data);
	static void OnActivate (GApplication* application, gpointer data);
	static void OnShutdown (GApplication* application, gpointer data);
	static gboolean OnQuitSignal (gpointer data);

	gint HandleLocalOptions ();
	void Activate ();

	KR::GObjectHandle<GtkApplication> application;
	SessionFactory makeSession;
	std::vector<std::string> screenshotNames;
	// Filled by the option parser.
	KR::GCharHandle screenshotArgument;
	gboolean inspectorArgument = FALSE;
	gboolean listScreenshotsArgument = FALSE;
	KR::GLibHandle<gchar*, g_strfreev> otherArguments;

	HostOptions options;
	std::unique_ptr<ISession> session;
	bool started = false;
	int exitCode = 0;
	std::vector<guint> signalSources;
	std::vector<KR::SignalConnection> connections;
};

}
