#pragma once

#include "KR/Types.hpp"

namespace PQUpdate {

// Results and error codes of the update service (0 is success).
inline constexpr KR::Int32 DownloadFailedError = -8000; // with a message saying why
inline constexpr KR::Int32 NotEnoughDiskSpaceError = -8001;
inline constexpr KR::Int32 InstallationAbortedError = -54;		   // the host must take its view back
inline constexpr KR::Int32 DownloadInProgressElsewhereError = -55; // another instance downloads it
inline constexpr KR::Int32 UserCancelledError = -128;
inline constexpr KR::Int32 NotPossibleNowError = -50; // the request does not fit the state

}
