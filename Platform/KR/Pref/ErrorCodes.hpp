#pragma once

#include "KR/Types.hpp"

namespace KRPref {

using ErrorCode = KR::Int32;

// Results of the preference operations; 0 is success.
enum : ErrorCode {
	NoError = 0,
	NoPreferencesFile = 1,
	FileNotFound = 2,
	FileUnreadable = 3,
	FileCorrupt = 4,
	KeyNotFound = 5,
	InvalidValue = 6,
	NoWriteAccess = 7,
	WriteFailed = 8
};

// How a read treats a missing key: leave the file alone, or store the default there.
enum class WriteBackMode {
	NoWriteBack,
	WriteBackDefault
};

}
