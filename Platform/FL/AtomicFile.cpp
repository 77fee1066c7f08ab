/*
 * Replaces a file's content through GLib and clears up the temporary files that an interrupted
 * replacement can leave. A write first compares the present content, then makes the folder, then
 * hands the bytes over. The cleanup knows leftovers only by the shape of their names, so it
 * depends on how GLib names them.
 */
#include "FL/AtomicFile.hpp"

#include "FL/FileContents.hpp"
#include "FL/PathError.hpp"
#include "KR/GLibHandles.hpp"

#include <glib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace FL {

namespace {

bool HoldsAlready (const std::filesystem::path& path, std::string_view bytes)
{
	std::error_code error;
	// The size is compared first, so that a file of another length need not be read. A failed size
	// query counts as different content.
	if (!std::filesystem::is_regular_file (path, error) || std::filesystem::file_size (path, error) != bytes.size () ||
		error)
		return false;
	std::string content;
	return ReadFileContents (Location (path), content).IsOK () && content == bytes;
}

// GLib names its temporary file "<name>.XXXXXX" from letters and digits. Names of only lower-case
// letters are left alone: they may be a user's own "<name>.backup" (and GLib rarely picks one).
bool IsTemporaryName (const std::string& name, const std::string& prefix)
{
	// With the prefix "a.json.", the name "a.json.K3x9Qz" passes, while "a.json.backup" has the
	// right length but falls to the lower-case rule below.
	if (name.size () != prefix.size () + 6 || name.compare (0, prefix.size (), prefix) != 0)
		return false;
	bool onlyLowerCase = true;
	for (char c : name.substr (prefix.size ())) {
		if (!g_ascii_isalnum (c))
			return false;
		onlyLowerCase = onlyLowerCase && g_ascii_islower (c);
	}
	return !onlyLowerCase;
}

}

KR::ErrorStatus WriteFileAtomically (const Location& file, std::string_view bytes)
{
	const std::filesystem::path& path = file.GetPath ();
	if (HoldsAlready (path, bytes))
		return {};
	// This error is not looked at: without the folder the write below fails and reports it.
	std::error_code folderError;
	if (path.has_parent_path ())
		std::filesystem::create_directories (path.parent_path (), folderError);
	KR::GErrorHandle error;
	if (!g_file_set_contents_full (
			path.c_str (), bytes.data (), static_cast<gssize> (bytes.size ()),
			static_cast<GFileSetContentsFlags> (G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE), 0600,
			error.Out ())) {
		std::string why = error ? error->message : "unknown error";
		return PathError ("cannot write", file, why, EIO);
	}
	return {};
}

void RemoveStaleTemporaryFiles (const Location& file)
{
	const std::filesystem::path& path = file.GetPath ();
	// A bare file name has no parent, and an empty path cannot be listed.
	std::filesystem::path folder = path.has_parent_path () ? path.parent_path () : std::filesystem::path (".");
	std::string prefix = path.filename ().string () + ".";
	std::error_code error;
	// A folder that cannot be opened gives the end iterator at once, so nothing is removed or
	// reported.
	for (const auto& item : std::filesystem::directory_iterator (folder, error)) {
		if (IsTemporaryName (item.path ().filename ().string (), prefix))
			std::filesystem::remove (item.path (), error);
	}
}

}
