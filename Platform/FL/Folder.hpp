#pragma once

#include "FL/Location.hpp"
#include "KR/ErrorStatus.hpp"

namespace FL {

// A folder of the file system; made (with missing parents) on construction when asked to.
class Folder final {
public:
	enum class OnMissing {
		Create,
		Fail
	};

	explicit Folder (const Location& location, OnMissing onMissing = OnMissing::Create);

	const Location& GetLocation () const { return location; }
	// Whether the folder exists and, if not, why: the message names the path.
	const KR::ErrorStatus& GetStatus () const { return status; }
	bool IsValid () const { return status.IsOK (); }

private:
	Location location;
	KR::ErrorStatus status;
};

}
