/*
 * Reads whole files through GLib and renames damaged ones within their own folder. Both operations
 * keep no state between calls and report failures through PathError with an errno code. The output
 * location is assigned only after a successful rename.
 */
#include "FL/FileContents.hpp"

#include "FL/PathError.hpp"
#include "KR/GLibHandles.hpp"

#include <glib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include <fcntl.h>

namespace FL {

namespace {

std::string TimeStamp ()
{
	std::time_t now = std::time (nullptr);
	std::tm utc {};
	gmtime_r (&now, &utc);
	char text[32] = {};
	std::strftime (text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
	return text;
}

}

KR::ErrorStatus ReadFileContents (const Location& file, std::string& bytes)
{
	bytes.clear ();
	KR::GCharHandle content;
	gsize size = 0;
	KR::GErrorHandle error;
	if (!g_file_get_contents (file.GetPath ().c_str (), content.Out (), &size, error.Out ())) {
		// GLib has its own error numbers, so three are mapped back to errno; the rest, such as
		// G_FILE_ERROR_MFILE, become EIO.
		int code = error && error->domain == G_FILE_ERROR ? (error->code == G_FILE_ERROR_NOENT	 ? ENOENT
															 : error->code == G_FILE_ERROR_ISDIR ? EISDIR
															 : error->code == G_FILE_ERROR_ACCES ? EACCES
																								 : EIO)
														  : EIO;
		return PathError ("cannot read", file, code);
	}
	// The explicit size keeps bytes after an embedded NUL.
	bytes.assign (content.Get (), size);
	return {};
}

KR::ErrorStatus PutAside (const Location& file, Location& aside)
{
	std::string base = file.GetPath ().string () + ".broken-" + TimeStamp ();
	// Within one second, the first copy gets no suffix, the next "-2", up to "-999".
	for (int counter = 1; counter < 1000; ++counter) {
		std::string candidate = counter == 1 ? base : base + "-" + std::to_string (counter);
		// RENAME_NOREPLACE checks and renames in one step, so a name taken meanwhile yields
		// EEXIST.
		if (::renameat2 (AT_FDCWD, file.GetPath ().c_str (), AT_FDCWD, candidate.c_str (), RENAME_NOREPLACE) == 0) {
			aside = Location (std::filesystem::path (candidate));
			return {};
		}
		if (errno != EEXIST)
			return PathError ("cannot put aside", file, errno);
	}
	return PathError ("cannot put aside", file, EEXIST);
}

}
