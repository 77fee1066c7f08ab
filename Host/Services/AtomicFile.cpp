/*
 * Writes a file by way of a temporary neighbour and clears up neighbours left behind. Writing
 * keeps a fixed order: write, fsync, close, rename, then fsync of the folder. Until the rename the
 * old file stays untouched, and a failing step removes the temporary file. Both tasks build the
 * name from the same prefix.
 */
#include "Services/AtomicFile.hpp"

#include <glib.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Host {

namespace {

KR::ErrorStatus Failure (const char* what, const std::filesystem::path& path, int error)
{
	std::string message = std::string (what) + " \"" + path.string () + "\": " + std::strerror (error);
	// A zero errno becomes EIO, so that a failure keeps a nonzero code.
	return KR::ErrorStatus (error != 0 ? error : EIO, KR::UniString (message));
}

bool WriteAll (int fd, std::string_view content)
{
	while (!content.empty ()) {
		// One call may take only part: of 10 bytes with 4 written, the next round sends the
		// remaining 6.
		ssize_t written = ::write (fd, content.data (), content.size ());
		if (written < 0) {
			if (errno == EINTR)
				continue;
			return false;
		}
		content.remove_prefix (static_cast<std::size_t> (written));
	}
	return true;
}

// The rename itself is only durable once the folder's entry is on the disk.
void SyncFolder (const std::filesystem::path& folder)
{
	int fd = ::open (folder.c_str (), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	if (fd < 0)
		return;
	::fsync (fd);
	::close (fd);
}

} // namespace

std::string TemporaryFilePrefix (const std::filesystem::path& file)
{
	return "." + file.filename ().string () + ".tmp-";
}

KR::ErrorStatus WriteFileAtomically (const std::filesystem::path& file, std::string_view content)
{
	std::filesystem::path folder = file.parent_path ();
	std::error_code error;
	if (!folder.empty ())
		std::filesystem::create_directories (folder, error);

	// Same folder, because rename cannot cross file systems; the call below puts the real name in
	// place of the X's.
	std::string pattern = (folder / (TemporaryFilePrefix (file) + "XXXXXX")).string ();
	int fd = g_mkstemp_full (pattern.data (), O_WRONLY | O_CLOEXEC, 0600);
	if (fd < 0)
		return Failure ("cannot create a temporary file for", file, errno);

	std::filesystem::path temporary (pattern);
	if (!WriteAll (fd, content) || ::fsync (fd) != 0) {
		// Saved first, since close and unlink may overwrite errno.
		int cause = errno;
		::close (fd);
		::unlink (temporary.c_str ());
		return Failure ("cannot write", temporary, cause);
	}
	// Some file systems report a failed write only on close.
	if (::close (fd) != 0) {
		int cause = errno;
		::unlink (temporary.c_str ());
		return Failure ("cannot write", temporary, cause);
	}
	if (::rename (temporary.c_str (), file.c_str ()) != 0) {
		int cause = errno;
		::unlink (temporary.c_str ());
		return Failure ("cannot replace", file, cause);
	}
	SyncFolder (folder.empty () ? std::filesystem::path (".") : folder);
	return {};
}

void RemoveStaleTemporaryFiles (const std::filesystem::path& file)
{
	std::error_code error;
	std::string prefix = TemporaryFilePrefix (file);
	std::filesystem::path folder = file.parent_path ().empty () ? "." : file.parent_path ();
	for (const auto& item : std::filesystem::directory_iterator (folder, error)) {
		std::string name = item.path ().filename ().string ();
		// Six characters have replaced the X's. The file of a write in progress matches too, so
		// the two must not overlap.
		if (name.size () == prefix.size () + 6 && name.compare (0, prefix.size (), prefix) == 0)
			std::filesystem::remove (item.path (), error);
	}
}

} // namespace Host
