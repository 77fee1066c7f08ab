#pragma once

#include "KR/ErrorStatus.hpp"

#include <filesystem>

namespace Host {

class RecentList;

// The recent list's JSON file: reading it, putting a damaged one aside, replacing it atomically,
// and the lock that hosts of the same user take around each read and replace.
class RecentListFile final {
public:
	// Held while the list file is read and replaced, so that two hosts at once take turns: each
	// one reads what the other wrote before it writes its own change.
	class Lock final {
	public:
		explicit Lock (const RecentListFile& listFile);
		Lock (const Lock&) = delete;
		Lock& operator= (const Lock&) = delete;
		~Lock ();

	private:
		int descriptor = -1;
	};

	explicit RecentListFile (std::filesystem::path file);

	const std::filesystem::path& GetPath () const { return file; }
	// True when anything stands where the list is stored (false on the first run).
	bool Exists () const;
	// A crash between writing and renaming leaves a temporary file; the stored file still holds
	// the last complete list.
	void RemoveStaleTemporaryFiles () const;

	// Reads the stored entries and pins into `list` (its removed entries stay). A missing file
	// empties the list: the pins are stored in it and go with it. A damaged or unreadable one is
	// put aside as "<file>.broken-<time>" and `list` stays as it was; the answer says why, and
	// where the copy went. When it cannot be put aside, it is the only copy: from then on nothing
	// is written over it.
	KR::ErrorStatus Read (RecentList& list);
	// Replaces the stored list atomically.
	KR::ErrorStatus Write (const RecentList& list) const;
	// A damaged list that could not be put aside holds the place; Write refuses.
	bool KeepsDamagedFile () const { return keepsDamagedFile; }

private:
	KR::ErrorStatus PutDamagedFileAside (const KR::ErrorStatus& readStatus);

	std::filesystem::path file;
	bool keepsDamagedFile = false;
};

}
