#include "Services/SafeFileName.hpp"

#include <glib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace Host {

namespace {

constexpr int maxCandidates = 1000;

bool IsUnwanted (char32_t c)
{
	// Control characters (C0, DEL, C1), separators of every platform, and the characters that
	// other file systems refuse, so a copied sample folder stays usable elsewhere.
	if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
		return true;
	if (c == 0x2028 || c == 0x2029 || c == 0xfeff || c == 0xfffd)
		return true;
	return c < 0x80 && std::strchr ("/\\:*?\"<>|", static_cast<int> (c)) != nullptr;
}

std::string Candidate (const std::string& base, const std::string& extension, int number)
{
	if (number == 1)
		return base + extension;
	return base + " (" + std::to_string (number) + ")" + extension;
}

KR::ErrorStatus Failure (const char* what, const std::filesystem::path& path, int error)
{
	std::string message = std::string (what) + " \"" + path.string () + "\": " + std::strerror (error);
	return KR::ErrorStatus (error != 0 ? error : EIO, KR::UniString (message));
}

// rename that fails with EEXIST instead of replacing the target.
int RenameNoReplace (const std::filesystem::path& from, const std::filesystem::path& to)
{
	if (::renameat2 (AT_FDCWD, from.c_str (), AT_FDCWD, to.c_str (), RENAME_NOREPLACE) == 0)
		return 0;
	if (errno != EINVAL && errno != ENOSYS)
		return errno;
	// File systems without RENAME_NOREPLACE: a hard link fails as well when the name is taken.
	if (::link (from.c_str (), to.c_str ()) != 0)
		return errno;
	::unlink (from.c_str ());
	return 0;
}

}

std::string MakeSafeFileBaseName (const KR::UniString& title, std::string_view fallback)
{
	std::string result;
	bool pendingBlank = false;
	for (char32_t c : title.ToCodePoints ()) {
		if (IsUnwanted (c) || c == ' ' || c == '\t') {
			// Runs of blanks and removed characters become one blank between words.
			pendingBlank = !result.empty ();
			continue;
		}
		if (result.empty () && c == '.')
			continue;
		gchar buffer[8] = {};
		gint length = g_unichar_to_utf8 (static_cast<gunichar> (c), buffer);
		std::size_t needed = static_cast<std::size_t> (length) + (pendingBlank ? 1 : 0);
		if (result.size () + needed > maxFileBaseNameBytes)
			break;
		if (pendingBlank)
			result += ' ';
		pendingBlank = false;
		result.append (buffer, static_cast<std::size_t> (length));
	}
	// A trailing dot is dropped by some systems and would make two titles meet.
	while (!result.empty () && (result.back () == '.' || result.back () == ' '))
		result.pop_back ();
	if (result.empty ())
		return std::string (fallback);
	return result;
}

KR::ErrorStatus MoveWithoutOverwriting (const std::filesystem::path& source, const std::filesystem::path& folder,
										const std::string& base, const std::string& extension,
										std::filesystem::path& result)
{
	for (int number = 1; number <= maxCandidates; ++number) {
		std::filesystem::path target = folder / Candidate (base, extension, number);
		int error = RenameNoReplace (source, target);
		if (error == 0) {
			result = target;
			return {};
		}
		if (error != EEXIST)
			return Failure ("cannot move the download to", target, error);
	}
	return Failure ("no free file name for", folder / (base + extension), EEXIST);
}

}
