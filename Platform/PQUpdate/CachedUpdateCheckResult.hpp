#pragma once

#include "KR/Types.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"

namespace PQUpdate {

// A result kept from an earlier check, shown with the time of that check.
class CachedUpdateCheckResult final : public UpdateCheckResult {
public:
	CachedUpdateCheckResult () = default;
	CachedUpdateCheckResult (const UpdateCheckResult& result, KR::Int32 checkTime);

	std::unique_ptr<UpdateCheckResult> Clone () const override;

	// Seconds since 1970-01-01 UTC.
	KR::Int32 CheckTime = 0;
};

}
