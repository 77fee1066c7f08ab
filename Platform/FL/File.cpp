/*
 * Makes folders, and opens, writes and closes files through POSIX descriptors. The constructors
 * record a failure in the status, and a file takes over the failure of its folder. Constructing a
 * file only checks or creates it and keeps no descriptor, so Open must come before WriteBin.
 */
#include "FL/File.hpp"
#include "FL/Folder.hpp"
#include "FL/PathError.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace FL {

Folder::Folder (const Location& location, OnMissing onMissing) : location (location)
{
	std::error_code error;
	if (std::filesystem::is_directory (location.GetPath (), error))
		return;
	if (onMissing == OnMissing::Fail) {
		status = PathError ("no folder", location, ENOENT);
		return;
	}
	std::filesystem::create_directories (location.GetPath (), error);
	// When no error was given but the path is still no folder, ENOTDIR serves as the code.
	if (error || !std::filesystem::is_directory (location.GetPath ()))
		status = PathError ("cannot create folder", location, error ? error.value () : ENOTDIR);
}

File::File (const Folder& folder, const Name& name, OnMissing onMissing) : location (folder.GetLocation (), name)
{
	if (!folder.IsValid ()) {
		status = folder.GetStatus ();
		return;
	}
	// Without O_TRUNC an existing file keeps its content here; only opening with WriteEmpty clears
	// it.
	int flags = O_WRONLY | O_CLOEXEC | (onMissing == OnMissing::Create ? O_CREAT : 0);
	int fd = ::open (location.GetPath ().c_str (), flags, 0644);
	if (fd < 0) {
		status = PathError (onMissing == OnMissing::Create ? "cannot create file" : "no file", location, errno);
		return;
	}
	::close (fd);
}

File::~File ()
{
	Close ();
}

KR::ErrorStatus File::Failure (const char* what, int error) const
{
	return PathError (what, location, error);
}

KR::ErrorStatus File::Open (OpenMode mode)
{
	// A descriptor still held would leak when it is overwritten below.
	Close ();
	// O_CREAT is never added, so a file deleted since construction makes this fail instead of
	// coming back empty.
	int flags = O_CLOEXEC;
	switch (mode) {
		case OpenMode::Read: flags |= O_RDONLY; break;
		case OpenMode::WriteEmpty: flags |= O_WRONLY | O_TRUNC; break;
		case OpenMode::Append: flags |= O_WRONLY | O_APPEND; break;
	}
	descriptor = ::open (location.GetPath ().c_str (), flags);
	status = descriptor >= 0 ? KR::ErrorStatus () : Failure ("cannot open file", errno);
	return status;
}

KR::ErrorStatus File::WriteBin (const void* bytes, std::size_t size)
{
	if (descriptor < 0)
		return status = Failure ("file not open for writing", EBADF);
	const char* next = static_cast<const char*> (bytes);
	// The system may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
	// remaining 6.
	while (size > 0) {
		ssize_t written = ::write (descriptor, next, size);
		if (written < 0) {
			// A signal came before anything was written, so the same bytes are offered again.
			if (errno == EINTR)
				continue;
			return status = Failure ("cannot write file", errno);
		}
		next += written;
		size -= static_cast<std::size_t> (written);
	}
	return {};
}

KR::ErrorStatus File::Close ()
{
	if (descriptor < 0)
		return {};
	int result = ::close (descriptor);
	// Forgotten even when closing failed: Linux has released the number by then, and closing it
	// again could hit another file.
	descriptor = -1;
	if (result != 0)
		return status = Failure ("cannot close file", errno);
	return {};
}

}
