#pragma once

#include "KR/Types.hpp"
#include "KR/UniString.hpp"

// The text of a time value (seconds since 1970-01-01 UTC) in local time. Format 0 is
// date and time ("2026-12-22 17:45"), 1 the date alone, 2 the time alone.
KR::UniString TMGetTimeString (KR::Int32 time, int format);
