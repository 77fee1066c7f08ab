#pragma once

#include "FL/Folder.hpp"
#include "FL/Location.hpp"
#include "FL/Name.hpp"
#include "KR/ErrorStatus.hpp"

#include <cstddef>

namespace FL {

// A file in a folder. Created (empty) on construction when missing; closed when destroyed.
class File final {
public:
	enum class OnMissing {
		Create,
		Fail
	};
	enum class OpenMode {
		Read,
		// Opened for writing, earlier content replaced.
		WriteEmpty,
		Append
	};

	File (const Folder& folder, const Name& name, OnMissing onMissing = OnMissing::Create);
	File (const File&) = delete;
	File& operator= (const File&) = delete;
	~File ();

	KR::ErrorStatus Open (OpenMode mode);
	// Writes all bytes or reports why not; the message names the path.
	KR::ErrorStatus WriteBin (const void* bytes, std::size_t size);
	KR::ErrorStatus Close ();

	const Location& GetLocation () const { return location; }
	const KR::ErrorStatus& GetStatus () const { return status; }
	bool IsOpen () const { return descriptor >= 0; }

private:
	KR::ErrorStatus Failure (const char* what, int error) const;

	Location location;
	KR::ErrorStatus status;
	int descriptor = -1;
};

}
