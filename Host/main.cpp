// The sample host: the home screen as a desktop application with real services and a local
// content server. `--screenshots DIR` walks through the pages, saves a PNG of each and exits.
// Its options and its single instance are the application's (Gtk/HostApplication).

#include "ContentServer/ContentServer.hpp"
#include "ContentServer/ContentServerPreferences.hpp"
#include "Gtk/DialogParent.hpp"
#include "Gtk/GtkLoginDialogs.hpp"
#include "Gtk/GtkProjectDialogs.hpp"
#include "Gtk/HostApplication.hpp"
#include "Gtk/MessageBox.hpp"
#include "Gtk/ScreenshotTour.hpp"
#include "HomeScreenAPI.hpp"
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
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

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
	explicit InstalledUpdateService (Host::HostUpdateService::Options options)
	{
		PQUpdate::UpdateManager::GetInstance ().SetBackend (
			std::make_unique<Host::HostUpdateService> (std::move (options)));
	}
	InstalledUpdateService (const InstalledUpdateService&) = delete;
	InstalledUpdateService& operator= (const InstalledUpdateService&) = delete;
	~InstalledUpdateService () { PQUpdate::UpdateManager::GetInstance ().SetBackend (nullptr); }
};

HS::GroupId MakeGroupId (const char* text)
{
	return HS::GroupId (KR::Guid (text));
}

void RegisterGroups (HS::HomeScreen& homeScreen, Host::HostServices& services)
{
	auto pages = std::make_unique<HS::ContentGroup> (MakeGroupId ("{6B1D3F0E-5C2A-4E8B-9F41-2D7A0C3E8B51}"));
	pages->AddItem (std::make_unique<HS::HomeEntry> (
		services.MakeProjectOperations (), services.MakeRecentProjectManager (), services.MakeOpeningStrategy (),
		services.MakeSampleProjectManager (), services.MakeSpecFolderGetter (), services.MakeProductDescriptor ()));
	pages->AddItem (std::make_unique<HS::RecentProjectsEntry> (
		services.MakeProjectOperations (), services.MakeRecentProjectManager (), services.MakeOpeningStrategy (),
		services.MakeSpecFolderGetter (), services.MakeProductDescriptor ()));
	pages->AddItem (std::make_unique<HS::LearnEntry> (
		services.MakeSampleProjectManager (), services.MakeSpecFolderGetter (), services.MakeProductDescriptor ()));
	pages->AddItem (std::make_unique<HS::NewsEntry> (services.MakeSpecFolderGetter ()));

	auto actions = std::make_unique<HS::ContentGroup> (MakeGroupId ("{A4E07C92-1B6D-4F3A-8C25-7E9D1B0F4A63}"));
	actions->AddItem (std::make_unique<HS::NewProjectEntry> (services.MakeProjectOperations ()));
	actions->AddItem (std::make_unique<HS::BrowseProjectEntry> (services.MakeProjectOperations ()));
	actions->AddItem (std::make_unique<HS::OpenSyncoraEntry> (services.MakeProjectOperations ()));

	auto about = std::make_unique<HS::ContentGroup> (MakeGroupId ("{3F8C2B71-9D4E-4A06-B5E3-C1720D9A6F18}"));
	about->AddItem (std::make_unique<HS::AboutEntry> ());

	HS::ContentRegistry& registry = homeScreen.ContentRegistry ();
	registry.AddGroup (std::move (pages));
	registry.AddGroup (std::move (actions));
	registry.AddGroup (std::move (about));
}

// Runs in a page: presses the presentation-mode toggle when it is not in the wanted state.
std::string PresentationToggleScript (bool on)
{
	return std::string ("(() => { const toggle = document.getElementById('presentation-mode-toggle');"
						" if (toggle && toggle.getAttribute('aria-pressed') !== '") +
		   (on ? "true" : "false") + "') toggle.click(); })()";
}

// Every page, then two states worth seeing: the Recent page in presentation mode, and the News
// page showing its cached news after the content server has gone.
std::vector<Host::Gtk::ScreenshotTour::Page> TourPages (HS::UI::HomeScreenDialogDecorator& decorator,
														const std::function<void ()>& stopContentServer)
{
	struct Stop {
		const HS::EntryId& id;
		const char* file;
		const char* script;
	};
	// The Recent page once more as a keyboard user sees it: the focus moved along the cards.
	const char* keyboardFocus = R"js((() => {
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
	const Stop stops[] = {
		{HS::HomeEntryId, "home.png", ""},
		{HS::RecentProjectsEntryId, "recent-projects.png", ""},
		{HS::RecentProjectsEntryId, "recent-projects-keyboard.png", keyboardFocus},
		{HS::LearnEntryId, "learn.png", ""},
		{HS::NewsEntryId, "news.png", ""},
		{HS::AboutEntryId, "about.png", ""},
	};
	std::vector<Host::Gtk::ScreenshotTour::Page> pages;
	for (const Stop& stop : stops) {
		HS::EntryId id = stop.id;
		pages.push_back ({stop.file, [&decorator, id] { decorator.SwitchToEntryPage (id); }, stop.script});
	}
	Host::Gtk::ScreenshotTour::Page presentation {
		"recent-presentation.png", [&decorator] { decorator.SwitchToEntryPage (HS::RecentProjectsEntryId); }};
	presentation.prepare = PresentationToggleScript (true);
	presentation.readyWhen = "document.querySelector('#presentation-mode-toggle[aria-pressed=\"true\"]') !== null";
	// The page remembers the mode; the next run starts as the user left it.
	presentation.afterScript = PresentationToggleScript (false);
	pages.push_back (std::move (presentation));
	Host::Gtk::ScreenshotTour::Page offline {"news-offline.png", [&decorator, stopContentServer] {
												 stopContentServer ();
												 decorator.SwitchToEntryPage (HS::NewsEntryId);
											 }};
	offline.prepare = "window.onMessage({ key: 'news', type: 'reinit', payload: '' })";
	offline.readyWhen = "document.getElementById('content-freshness') !== null";
	pages.push_back (std::move (offline));
	return pages;
}

// The running home screen. Its members are declared in the reverse of the order in which they
// must go, so that an exception while it is made tears down as the module requires: the
// decorator (pages first), the model, the dialog, the backend (after its last dialog), the update
// service, the content server, and last the services that everything refers to.
class HomeScreenSession final : public Host::Gtk::HostApplication::ISession {
public:
	HomeScreenSession (const Host::Gtk::HostOptions& options, Host::Gtk::HostApplication& application);
	HomeScreenSession (const HomeScreenSession&) = delete;
	HomeScreenSession& operator= (const HomeScreenSession&) = delete;
	~HomeScreenSession () override;

private:
	Host::Gtk::HostOptions options;
	Host::Gtk::DialogParent parent;
	Host::Gtk::GtkProjectDialogs projectDialogs {parent};
	Host::Gtk::GtkLoginDialogs loginDialogs {parent};
	Host::ContextHelp contextHelp;
	std::unique_ptr<Host::HostServices> services;
	std::unique_ptr<Host::ContentServer> server;
	std::unique_ptr<InstalledUpdateService> updateService;
	std::unique_ptr<WK::Gtk::DesktopBackend> backend;
	std::unique_ptr<WK::Dialog> dialog;
	std::unique_ptr<HS::HomeScreen> homeScreen;
	std::unique_ptr<HS::UI::HomeScreenDialogDecorator> decorator;
	std::unique_ptr<Host::Gtk::ScreenshotTour> tour;
	guint deadline = 0;
	int exitCode = 0;
};

HomeScreenSession::HomeScreenSession (const Host::Gtk::HostOptions& options, Host::Gtk::HostApplication& application) :
	options (options)
{
	// WebKit's helpers fail without a word (and the host with them) on a folder that cannot be one.
	Host::HostFolders xdgFolders = Host::HostFolders::FromXdg ();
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
	services = std::make_unique<Host::HostServices> (xdgFolders, projectDialogs, loginDialogs);
	const Host::HostFolders& folders = services->GetFolders ();
	services->EnableRecentActions (Host::RecentActionsDesktop {
		[this] (const std::filesystem::path& file) {
			Host::ShowInFileManager (file, {}, [this, file] {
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

	server = std::make_unique<Host::ContentServer> (HOMESCREEN_HOST_CONTENT_DIR,
													Host::ContentServer::Options {sampleBytesPerSecond});
	if (server->IsRunning ()) {
		if (!Host::PointPreferencesAtContentServer (server->GetAddress ()))
			KR_MESSAGE ("The pages use the content server chosen in the preferences, not the local one.");
		// The About page observes the update service from its first moment, so it comes first.
		Host::HostUpdateService::Options updateOptions;
		updateOptions.feedUrl = server->GetAddress () + "/updates";
		updateOptions.folder = folders.data / "updates";
		updateOptions.onInstalled = [this] (const std::string& version) {
			Host::Gtk::MessageBox::Show (parent, GTK_MESSAGE_INFO, "The update is prepared",
										 Host::HostUpdateService::InstalledNotice (version));
		};
		updateService = std::make_unique<InstalledUpdateService> (std::move (updateOptions));
	} else {
		KR_WARNING ("The local content server did not start (%T); the pages show what they cached.",
					server->GetStatus ().GetErrorMessage ());
	}

	homeScreen = std::make_unique<HS::HomeScreen> ();
	RegisterGroups (*homeScreen, *services);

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
		tour = std::make_unique<Host::Gtk::ScreenshotTour> (
			window, *options.screenshotFolder, TourPages (*decorator, [this] { server.reset (); }),
			[this, &application] (bool success) {
				exitCode = success ? 0 : 1;
				application.SetExitCode (exitCode);
				application.Quit ();
			},
			Host::Gtk::ScreenshotTour::Timing {});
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

std::unique_ptr<Host::Gtk::HostApplication::ISession> StartHomeScreen (const Host::Gtk::HostOptions& options,
																	   Host::Gtk::HostApplication& application)
{
	return KR_GUARDED (
		"The home screen host stopped",
		[&] () -> std::unique_ptr<Host::Gtk::HostApplication::ISession> {
			return std::make_unique<HomeScreenSession> (options, application);
		},
		[&application] (const std::string&) {
			application.SetExitCode (1);
			application.Quit ();
			return nullptr;
		});
}

}

int main (int argc, char** argv)
{
	Host::Gtk::HostApplication application (HOMESCREEN_HOST_APPLICATION_ID, &StartHomeScreen);
	return application.Run (argc, argv);
}
