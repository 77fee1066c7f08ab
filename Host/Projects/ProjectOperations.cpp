/*
 * Turns project commands into jobs for the shared WindowGate: a job asks the user through the
 * opener's dialogs where needed, creates a missing project file and passes the path to
 * ProjectOpener::Open. The jobs hold the opener by reference and copies of the rest, so they do
 * not need the command object any more, but the opener must still exist when they run. New files
 * are fully written before Open is called, since Open looks for them on disk.
 */
#include "Projects/ProjectOperations.hpp"

#include "KR/GLibHandles.hpp"
#include "KRUtils/Browser.hpp"
#include "Projects/ProjectFileFormat.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Recent/RecentProjectStore.hpp"
#include "Services/SafeFileName.hpp"
#include "Services/WindowGate.hpp"

#include <glib.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace Host {

namespace {

constexpr int maxUntitled = 10000;

// "server" or "server:port" or an http/https address; the host part of it, or nothing.
std::optional<std::string> ServerHost (const KR::UniString& address)
{
	std::string text = address.Trim ().ToUtf8 ();
	if (text.empty ())
		return std::nullopt;
	// Without a scheme in front, "server:8080" would parse as a URI whose scheme is "server".
	if (text.find ("://") == std::string::npos)
		text = "https://" + text;
	KR::GUriHandle uri (g_uri_parse (text.c_str (), G_URI_FLAGS_NONE, nullptr));
	if (!uri)
		return std::nullopt;
	if (!KRUtils::IsWebUrl (KR::UniString (text)))
		return std::nullopt;
	std::string result = g_uri_get_host (uri.Get ());
	// The port becomes part of the name, so "server:8080" gives "server_8080" and two servers on
	// one host get different results. GLib returns -1 when the address names no port.
	if (g_uri_get_port (uri.Get ()) > 0)
		result += "_" + std::to_string (g_uri_get_port (uri.Get ()));
	return result;
}

}

ProjectOperations::ProjectOperations (ProjectOpener& opener, const std::filesystem::path& projectsFolder) :
	opener (opener), projectsFolder (projectsFolder)
{
}

// Each command answers the page at once and runs from the main loop, where its windows may
// take their time; while one is open, further commands are refused (WindowOpenError).
void ProjectOperations::NewProject ()
{
	// The init-capture binds to the opener itself, not to the member of this object, and the
	// folder is copied.
	WindowGate::Shared ().Later ([&opener = opener, folder = projectsFolder] { CreateProject (opener, folder); });
}

void ProjectOperations::BrowseProject ()
{
	WindowGate::Shared ().Later ([&opener = opener, folder = projectsFolder] { Browse (opener, folder); });
}

void ProjectOperations::JoinSyncoraProject ()
{
	WindowGate::Shared ().Later ([&opener = opener, folder = projectsFolder] { Join (opener, folder); });
}

void ProjectOperations::OpenExistingProjects (const std::vector<HS::ProjectFile>& files)
{
	// The page names projects by path; only those of the recent list are opened from it. The
	// others are refused before any window, so a page cannot fill the screen with errors.
	for (const HS::ProjectFile& file : files) {
		const std::filesystem::path& path = file.Path ().GetPath ();
		// One unknown path refuses the whole request: the exception leaves before anything is
		// handed to the gate, so the known files are not opened either.
		if (!opener.GetStore ().Contains (path))
			throw std::invalid_argument ("\"" + path.string () +
										 "\" is not in the list of recent projects and was not opened.");
	}
	WindowGate::Shared ().Later ([&opener = opener, files] {
		for (const HS::ProjectFile& file : files)
			opener.Open (file.Path ().GetPath (), OpenedProject::Origin::RecentList, file.IsRecovery ());
	});
}

void ProjectOperations::CreateProject (ProjectOpener& opener, const std::filesystem::path& projectsFolder)
{
	std::error_code error;
	// A failure is not reported here; it shows when the file cannot be created in the folder
	// below.
	std::filesystem::create_directories (projectsFolder, error);
	// Takes the lowest free number: with "Untitled 1" and "Untitled 2" present, the third pass
	// creates "Untitled 3".
	for (int number = 1; number <= maxUntitled; ++number) {
		std::string name = "Untitled " + std::to_string (number);
		std::filesystem::path file = projectsFolder / (name + std::string (projectFileExtension));
		// Created exclusively, so a project of that name is never overwritten.
		int fd = ::open (file.c_str (), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
		if (fd < 0) {
			// Only a taken name is worth another number; a missing folder or denied access would
			// fail for each of them.
			if (errno == EEXIST)
				continue;
			opener.GetDialogs ().ShowError (KR::UniString::Printf ("A new project cannot be created in \"%T\".",
																   KR::UniString (projectsFolder.string ())));
			return;
		}
		::close (fd);
		// The empty file made above only reserves the name; its content is written now.
		KR::ErrorStatus status = WriteNewProjectFile (file, KR::UniString (name), "new");
		if (!status.IsOK ()) {
			// Removes the reserved file, which would otherwise stay behind empty and use up its
			// number.
			std::filesystem::remove (file, error);
			opener.GetDialogs ().ShowError (status.GetErrorMessage ());
			return;
		}
		opener.Open (file, OpenedProject::Origin::NewProject, false, KR::UniString (name));
		return;
	}
	opener.GetDialogs ().ShowError ("There are too many untitled projects; please rename some of them.");
}

void ProjectOperations::Browse (ProjectOpener& opener, const std::filesystem::path& projectsFolder)
{
	std::optional<std::filesystem::path> chosen = opener.GetDialogs ().ChooseProjectFile (projectsFolder);
	// A cancelled dialog ends the command without a message.
	if (chosen.has_value () && !chosen->empty ())
		opener.Open (*chosen, OpenedProject::Origin::Browsed, false);
}

void ProjectOperations::Join (ProjectOpener& opener, const std::filesystem::path& projectsFolder)
{
	KR::UniString problem;
	// Asks until the answer is usable or the user cancels. The server is checked first, so when
	// both fields are wrong the user hears about the server and about the name only in a later
	// round.
	for (;;) {
		std::optional<SharedProjectRequest> request = opener.GetDialogs ().AskForSharedProject (problem);
		if (!request.has_value ())
			return;
		std::optional<std::string> host = ServerHost (request->serverAddress);
		KR::UniString projectName = request->projectName.Trim ();
		if (!host.has_value ()) {
			problem = "Enter the server as a name or an http or https address.";
			continue;
		}
		if (projectName.IsEmpty ()) {
			problem = "Enter the name of the shared project.";
			continue;
		}
		// The local working copy of the shared project, one folder per server.
		std::filesystem::path folder =
			projectsFolder / "Shared" / MakeSafeFileBaseName (KR::UniString (*host), "server");
		std::filesystem::path file =
			folder / (MakeSafeFileBaseName (projectName, "Shared project") + std::string (projectFileExtension));
		std::error_code error;
		std::filesystem::create_directories (folder, error);
		// A working copy from an earlier join is kept and opened again; only a new one gets a
		// header.
		if (!std::filesystem::exists (file, error)) {
			KR::ErrorStatus status = WriteNewProjectFile (file, projectName, "shared");
			if (!status.IsOK ()) {
				opener.GetDialogs ().ShowError (status.GetErrorMessage ());
				return;
			}
		}
		// The name as entered, trimmed, is passed on, because the file name may have been altered
		// to be safe.
		opener.Open (file, OpenedProject::Origin::SharedProject, false, projectName);
		return;
	}
}

}
