/*
 * Reads and writes one section of a key file. A session loads the whole file on construction and
 * keeps the outcome in `openError`; reads answer from that copy, while a write changes the copy
 * and saves all of it at once. A missing file counts as an empty one. After other open errors each
 * read gives its default and the error, and writing is refused unless the damaged file was put
 * aside. The path is shared by all sessions and must be set before one is constructed, or it opens
 * with NoPreferencesFile.
 */
#include "KR/Pref/FixPathSession.hpp"

#include "FL/FileContents.hpp"
#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"
#include "KR/Pref/PreferencesFile.hpp"

#include <glib.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

namespace KRPref {

namespace {

// The path is created on first use, so code running during static initialisation can set it too.
std::filesystem::path& PreferencesFilePath ()
{
	static std::filesystem::path file;
	return file;
}

// Accepts a decimal number with white space around it and nothing else: "12 " gives 12, while
// "12x", an empty text and a number outside long fail and leave `result` alone.
bool ParseLong (const char* text, long& result)
{
	if (text == nullptr)
		return false;
	// strtol does not clear errno on success, so a stale ERANGE would reject a good number.
	errno = 0;
	char* end = nullptr;
	long parsed = std::strtol (text, &end, 10);
	if (end == text || errno == ERANGE)
		return false;
	while (g_ascii_isspace (*end))
		++end;
	if (*end != '\0')
		return false;
	result = parsed;
	return true;
}

}

void SetPreferencesFile (const std::filesystem::path& file)
{
	PreferencesFilePath () = file;
}

const std::filesystem::path& GetPreferencesFile ()
{
	return PreferencesFilePath ();
}

struct FixPathSession::KeyFile {
	KR::GKeyFileHandle file {g_key_file_new ()};
};

FixPathSession::FixPathSession (const KR::UniString& section, bool writeAccess) :
	section (section), writeAccess (writeAccess), keyFile (std::make_unique<KeyFile> ()), openError (NoError)
{
	const std::filesystem::path& path = GetPreferencesFile ();
	if (path.empty ()) {
		openError = NoPreferencesFile;
		return;
	}
	std::error_code statusError;
	auto status = std::filesystem::status (path, statusError);
	// A missing path does not count as existing here; it goes on to the load, which reports it as
	// FileNotFound.
	if (std::filesystem::exists (status) && !std::filesystem::is_regular_file (status)) {
		openError = FileUnreadable;
		PutDamagedFileAside ();
		return;
	}
	KR::GErrorHandle error;
	if (g_key_file_load_from_file (keyFile->file.Get (), path.c_str (), G_KEY_FILE_KEEP_COMMENTS, error.Out ()))
		return;
	if (g_error_matches (error.Get (), G_FILE_ERROR, G_FILE_ERROR_NOENT))
		openError = FileNotFound;
	else if (error && error->domain == G_KEY_FILE_ERROR)
		openError = FileCorrupt;
	else
		openError = FileUnreadable;
	// Whatever was read of a broken file is dropped: every read falls back to its default.
	keyFile->file.Reset (g_key_file_new ());
	// A file not written yet is no damage: the first write creates it.
	if (openError != FileNotFound)
		PutDamagedFileAside ();
}

void FixPathSession::PutDamagedFileAside ()
{
	// Only a session that writes moves the file: the preferences then start over from the
	// defaults, and the user's damaged file is kept under a name of its own.
	if (!writeAccess)
		return;
	const std::filesystem::path& path = GetPreferencesFile ();
	FL::Location aside;
	KR::ErrorStatus status = FL::PutAside (FL::Location (path), aside);
	if (status.IsOK ()) {
		// Lets Save write although `openError` still holds the reason the load failed.
		damagedFileAside = true;
		KR_WARNING ("the preferences file \"%T\" could not be read; it was kept as \"%T\" and the preferences start "
					"from the defaults",
					path.string (), aside.ToDisplayText ());
	} else {
		KR_WARNING ("the preferences file \"%T\" could not be read; it could not be put aside (%T), so nothing is "
					"written to it",
					path.string (), status.GetErrorMessage ());
	}
}

// Defined here because destroying the unique_ptr needs the complete KeyFile type.
FixPathSession::~FixPathSession () = default;

ErrorCode FixPathSession::GetLongValue (const KR::UniString& key, long& value, long defaultValue, WriteBackMode mode)
{
	// Set first, so the caller has a usable value whichever way the function returns.
	value = defaultValue;
	if (openError != NoError && openError != FileNotFound)
		return openError;
	KR::GCharHandle text (g_key_file_get_value (keyFile->file.Get (), section.ToCString (), key.ToCString (), nullptr));
	if (!text) {
		// The result of the write-back is dropped: a failed save does not change what the read
		// reports.
		if (mode == WriteBackMode::WriteBackDefault && writeAccess)
			SetLongValue (key, defaultValue);
		// A write-back that created the file has already reset `openError`, so the first read of a
		// missing file then returns KeyNotFound; without the write-back it returns FileNotFound.
		return openError != NoError ? openError : KeyNotFound;
	}
	long parsed = 0;
	if (!ParseLong (text.Get (), parsed))
		return InvalidValue;
	value = parsed;
	return NoError;
}

ErrorCode FixPathSession::GetStringValue (const KR::UniString& key, KR::UniString& value,
										  const KR::UniString& defaultValue, WriteBackMode mode)
{
	value = defaultValue;
	if (openError != NoError && openError != FileNotFound)
		return openError;
	KR::GErrorHandle error;
	KR::GCharHandle text (
		g_key_file_get_string (keyFile->file.Get (), section.ToCString (), key.ToCString (), error.Out ()));
	if (!text) {
		// A missing section counts as a missing key. Any other error means the key is there but
		// its text cannot be read, so it is reported and not replaced by the default.
		bool missing = !error || g_error_matches (error.Get (), G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_KEY_NOT_FOUND) ||
					   g_error_matches (error.Get (), G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_GROUP_NOT_FOUND);
		if (!missing)
			return InvalidValue;
		if (mode == WriteBackMode::WriteBackDefault && writeAccess)
			SetStringValue (key, defaultValue);
		return openError != NoError ? openError : KeyNotFound;
	}
	value = KR::UniString (text.Get ());
	return NoError;
}

ErrorCode FixPathSession::SetLongValue (const KR::UniString& key, long value)
{
	if (!writeAccess)
		return NoWriteAccess;
	// The copy changes before the save, so after WriteFailed the session still holds the new value
	// and the next successful save writes it.
	g_key_file_set_int64 (keyFile->file.Get (), section.ToCString (), key.ToCString (), value);
	return Save ();
}

ErrorCode FixPathSession::SetStringValue (const KR::UniString& key, const KR::UniString& value)
{
	if (!writeAccess)
		return NoWriteAccess;
	g_key_file_set_string (keyFile->file.Get (), section.ToCString (), key.ToCString (), value.ToCString ());
	return Save ();
}

ErrorCode FixPathSession::Save ()
{
	const std::filesystem::path& path = GetPreferencesFile ();
	if (path.empty ())
		return NoPreferencesFile;
	// A file that could not be read is not overwritten: what the user had there is kept.
	if (openError != NoError && openError != FileNotFound && !damagedFileAside)
		return openError;
	// A folder that cannot be created needs no report of its own, since the save below then fails.
	std::error_code ignored;
	if (path.has_parent_path ())
		std::filesystem::create_directories (path.parent_path (), ignored);
	// g_key_file_save_to_file writes a temporary file and renames it over the old one.
	if (!g_key_file_save_to_file (keyFile->file.Get (), path.c_str (), nullptr))
		return WriteFailed;
	// The file exists now, so later reads in this session stop returning FileNotFound.
	if (openError == FileNotFound)
		openError = NoError;
	return NoError;
}

}
