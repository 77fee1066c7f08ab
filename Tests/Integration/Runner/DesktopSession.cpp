/*
 * Brings up a process's desktop in order of dependency: display, GTK, scratch folder, preferences
 * path, and last the backend with its web settings. A display that cannot be opened or a folder
 * that cannot be made ends construction with an exception. Destruction runs the other way, and the
 * display goes last, as the first member declared.
 */
#include "Runner/DesktopSession.hpp"

#include "KR/Pref/PreferencesFile.hpp"
#include "WK/Gtk/DesktopBackend.hpp"

#include <gtk/gtk.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace HS::Integration {

DesktopSession::DesktopSession (bool ownDisplay) : display (PrepareDisplay (ownDisplay))
{
	if (!gtk_init_check (nullptr, nullptr))
		throw std::runtime_error ("GTK cannot open the display");
	std::string pattern = (std::filesystem::temp_directory_path () / "HomeScreenDesktop-XXXXXX").string ();
	// mkdtemp replaces the X's in place, so afterwards the string holds the real path.
	if (mkdtemp (pattern.data ()) == nullptr)
		throw std::runtime_error ("cannot make a scratch folder");
	root = pattern;
	std::filesystem::create_directories (GetSpecFolder () / "HomeScreenWebApp");
	std::filesystem::create_directories (GetDocumentFolder ());
	KRPref::SetPreferencesFile (root / "preferences.ini");

	WK::Gtk::WebEngineSettings settings;
	settings.dataFolder = root / "web";
	// The spec folder and the tests' documents are all the web process may read.
	settings.readOnlyFolders = {GetSpecFolder () / "HomeScreenWebApp", GetDocumentFolder ()};
	settings.consoleToStandardOutput = std::getenv ("HOMESCREEN_CONSOLE") != nullptr;
	backend = std::make_unique<WK::Gtk::DesktopBackend> (std::move (settings));
}

DesktopSession::~DesktopSession ()
{
	backend.reset ();
	// Let the engine's processes see their views go before the display does.
	while (g_main_context_iteration (nullptr, FALSE)) {
	}
	// The overload with an error code keeps a failed removal from throwing out of the destructor.
	std::error_code ignored;
	std::filesystem::remove_all (root, ignored);
}

}
