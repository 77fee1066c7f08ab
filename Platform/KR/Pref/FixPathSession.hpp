#pragma once

#include "KR/Pref/ErrorCodes.hpp"
#include "KR/UniString.hpp"

#include <memory>

namespace KRPref {

// A session on one section of the preferences file. The file is read when the session opens;
// a missing, unreadable or corrupt file leaves every read at its default and reports why. A
// session with write access puts such a file aside, so that its writes start a new one.
class FixPathSession final {
public:
	FixPathSession (const KR::UniString& section, bool writeAccess);
	~FixPathSession ();
	FixPathSession (const FixPathSession&) = delete;
	FixPathSession& operator= (const FixPathSession&) = delete;

	// Each read puts the default in `value` first and replaces it only with a stored value
	// of the right form. Returns NoError or why the default stayed.
	ErrorCode GetLongValue (const KR::UniString& key, long& value, long defaultValue, WriteBackMode mode);
	ErrorCode GetStringValue (const KR::UniString& key, KR::UniString& value, const KR::UniString& defaultValue,
							  WriteBackMode mode);

	// Writes need a session opened with write access; the file is replaced atomically.
	ErrorCode SetLongValue (const KR::UniString& key, long value);
	ErrorCode SetStringValue (const KR::UniString& key, const KR::UniString& value);

	// Why the file could not be read when the session opened, or NoError.
	ErrorCode GetOpenError () const { return openError; }

private:
	struct KeyFile;

	ErrorCode Save ();
	void PutDamagedFileAside ();

	KR::UniString section;
	bool writeAccess;
	std::unique_ptr<KeyFile> keyFile;
	ErrorCode openError;
	// The damaged file was moved aside: writes start a new file.
	bool damagedFileAside = false;
};

}
