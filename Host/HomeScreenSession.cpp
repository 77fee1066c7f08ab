#include "HomeScreenSession.hpp"

#include "ContentServer/ContentServer.hpp"
#include "ContentServer/ContentServerPreferences.hpp"
#include "DemoTour.hpp"
#include "Gtk/DialogParent.hpp"
#include "Gtk/GtkLoginDialogs.hpp"
#include "Gtk/GtkProjectDialogs.hpp"
#include "Gtk/MessageBox.hpp"
#include "Gtk/ScreenshotTour.hpp"
#include "HomeScreenAPI.hpp"
#include "HomeScreenContent.hpp"
#include "KR/Assert.hpp"
#include "KR/CallbackGuard.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "Services/ContextHelp.hpp"
#include "Services/FileManager.hpp"
#include "Services/HostServices.hpp"
#include "Update/HostUpdateService.hpp"
#include "WK/Dialog.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"

#include <gtk/gtk.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Host {

namespace {

// Generated sample files are sent at this rate so that a download shows its progress.
constexpr std::uint64_t sampleBytesPerSecond = 4UL * 1024 * 1024;

// The screenshot run must end even if something waits for a user who is not there (a modal
// window opened by an error, say): past this time it stops without tidying up.
constexpr guint screenshotDeadlineSeconds = 240;

gboolean AbandonScreenshots (gpointer)
{
	KR_WARNING ("The screenshots were not done within %d s; giving up.", screenshotDeadlineSeconds);
	std::_Exit (1);
}

// The host's update service in the process-wide update manager for as long as this lives; it
// reports on the main loop and refers to the content server, so it goes before both.
class InstalledUpdateService final {
public:
	explicit InstalledUpdateService (HostUpdateService::Options options)
	{
		PQUpdate::UpdateManager::GetInstance ().SetBackend (std::make_unique<HostUpdateService> (std::move (options)));
	}
	InstalledUpdateService (const InstalledUpdateService&) = delete;
	InstalledUpdateService& operator= (const InstalledUpdateService&) = delete;
	~InstalledUpdateService () { PQUpdate::UpdateManager::GetInstance ().SetBackend (nullptr); }
};

// The running home screen. Its members are declared in the reverse of the order in which they
// must go, so that an exception while it is made tears down as the module requires: the
// decorator (pages first), the model, the dialog, the backend (after its last dialog), the update
// service, the content server, and last the services that everything refers to.
class HomeScreenSession final : public Gtk::HostApplication::ISession {
public:
	HomeScreenSession (const Gtk::HostOptions& options, Gtk::HostApplication& application);
	HomeScreenSession (const HomeScreenSession&) = delete;
	HomeScreenSession& operator= (const HomeScreenSession&) = delete;
	~HomeScreenSession () override;

private:
	Gtk::HostOptions options;
	Gtk::DialogParent parent;
	Gtk::GtkProjectDialogs projectDialogs {parent};
	Gtk::GtkLoginDialogs loginDialogs {parent};
	ContextHelp contextHelp;
	std::unique_ptr<HostServices> services;
	std::unique_ptr<ContentServer> server;
	std::unique_ptr<InstalledUpdateService> updateService;
	std::unique_ptr<WK::Gtk::DesktopBackend> backend;
	std::unique_ptr<WK::Dialog> dialog;
	std::unique_ptr<HS::HomeScreen> homeScreen;
	std::unique_ptr<HS::UI::HomeScreenDialogDecorator> decorator;
	std::unique_ptr<Gtk::ScreenshotTour> tour;
	guint deadline = 0;
	int exitCode = 0;
};

HomeScreenSession::HomeScreenSession (const Gtk::HostOptions& options, Gtk::HostApplication& application) :
	options (options)
{
	// WebKit's helpers fail without a word (and the host with them) on a folder that cannot be one.
	HostFolders xdgFolders = HostFolders::FromXdg ();
	if (std::optional<std::string> problem = xdgFolders.Prepare ()) {
		if (!options.screenshotFolder.has_value ()) {
			GtkWidget* message = gtk_message_dialog_new (nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
														 GTK_BUTTONS_CLOSE, "%s", "The home screen cannot start");
			gtk_message_dialog_format_secondary_text (GTK_MESSAGE_DIALOG (message), "%s", problem->c_str ());
			gtk_window_set_title (GTK_WINDOW (message), "Problem");
			gtk_dialog_run (GTK_DIALOG (message));
			gtk_widget_destroy (message);
		}
		throw std::runtime_error (*problem);
	}
	services = std::make_unique<HostServices> (xdgFolders, projectDialogs, loginDialogs);
	const HostFolders& folders = services->GetFolders ();
	services->EnableRecentActions (RecentActionsDesktop {
		[this] (const std::filesystem::path& file) {
			ShowInFileManager (file, {}, [this, file] {
				projectDialogs.ShowError (KR::UniString::Printf (
					"The folder of \"%T\" is not reachable: it does not answer. Check the network "
					"share or drive.",
					KR::UniString (file.string ())));
			});
		},
		[] (const std::string& text) {
			gtk_clipboard_set_text (gtk_clipboard_get (GDK_SELECTION_CLIPBOARD), text.c_str (),
									static_cast<gint> (text.size ()));
		}});

	server =
		std::make_unique<ContentServer> (HOMESCREEN_HOST_CONTENT_DIR, ContentServer::Options {sampleBytesPerSecond});
	if (server->IsRunning ()) {
		if (!PointPreferencesAtContentServer (server->GetAddress ()))
			KR_MESSAGE ("The pages use the content server chosen in the preferences, not the local one.");
		// The About page observes the update service from its first moment, so it comes first.
		HostUpdateService::Options updateOptions;
		updateOptions.feedUrl = server->GetAddress () + "/updates";
		updateOptions.folder = folders.data / "updates";
		updateOptions.onInstalled = [this] (const std::string& version) {
			Gtk::MessageBox::Show (parent, GTK_MESSAGE_INFO, "The update is prepared",
								   HostUpdateService::InstalledNotice (version));
		};
		updateService = std::make_unique<InstalledUpdateService> (std::move (updateOptions));
	} else {
		KR_WARNING ("The local content server did not start (%T); the pages show what they cached.",
					server->GetStatus ().GetErrorMessage ());
	}

	homeScreen = std::make_unique<HS::HomeScreen> ();
	RegisterHomeScreenContent (homeScreen->ContentRegistry (), *services);

	WK::Gtk::WebEngineSettings webSettings;
	webSettings.dataFolder = folders.WebDataFolder ();
	webSettings.readOnlyFolders = {folders.cache};
	webSettings.developerExtras = options.developerExtras;
	backend = std::make_unique<WK::Gtk::DesktopBackend> (webSettings);
	WK::Gtk::GtkPresenter& presenter = backend->GetPresenter ();
	presenter.closeRequested = [&application] (const WK::Dialog&) { application.Quit (); };

	dialog = std::make_unique<WK::Dialog> (HS::UI::HomeScreenDialogDecorator::GetLibResModule (),
										   HS::UI::HomeScreenDialogDecorator::GetResId ());
	decorator = std::make_unique<HS::UI::HomeScreenDialogDecorator> (
		HS::UI::HomeScreenDialogContext (*dialog, *homeScreen, HS::HomeEntryId), services->MakeLoginOperations (),
		services->MakeLogWriter ());
	GtkWindow* window = presenter.GetWindow (*dialog);
	parent.Set (window);
	// The application runs as long as its window is there, and a later start finds it.
	gtk_window_set_application (window, application.GetApplication ());
	presenter.Present (*dialog);

	if (options.screenshotFolder.has_value ()) {
		std::cout << "Saving screenshots into " << options.screenshotFolder->string () << ":\n";
		tour = std::make_unique<Gtk::ScreenshotTour> (
			window, *options.screenshotFolder, MakeDemoTourPages (*decorator, [this] { server.reset (); }),
			[this, &application] (bool success) {
				exitCode = success ? 0 : 1;
				application.SetExitCode (exitCode);
				application.Quit ();
			},
			Gtk::ScreenshotTour::Timing {});
		tour->Start ();
		deadline = g_timeout_add_seconds (screenshotDeadlineSeconds, &AbandonScreenshots, nullptr);
	}
}

HomeScreenSession::~HomeScreenSession ()
{
	if (deadline != 0)
		g_source_remove (deadline);
	if (tour) {
		std::cout << tour->GetSavedFiles ().size () << " screenshots in " << options.screenshotFolder->string ()
				  << (exitCode == 0 ? "" : " (some pages were not ready)") << "\n";
		tour.reset ();
	}
	// The update service reports on the main loop, which runs no more.
	updateService.reset ();
	decorator.reset ();
	homeScreen.reset ();
	parent.Set (nullptr);
	dialog.reset ();
	backend.reset ();
	server.reset ();
	services.reset ();
}

}

std::unique_ptr<Gtk::HostApplication::ISession> StartHomeScreenSession (const Gtk::HostOptions& options,
																		Gtk::HostApplication& application)
{
	return KR_GUARDED (
		"The home screen host stopped",
		[&] () -> std::unique_ptr<Gtk::HostApplication::ISession> {
			return std::make_unique<HomeScreenSession> (options, application);
		},
		[&application] (const std::string&) {
			application.SetExitCode (1);
			application.Quit ();
			return nullptr;
		});
}

}
