#pragma once

#include "KR/Types.hpp"

namespace PQUpdate {

// The service's package transfer, as far as others see it: its status.
class CurlRunner final {
public:
	enum class Status : KR::Int32 {
		Idle = 0,
		Running = 1,
		Completed = 2,
		Stopped = 3,
		Failed = 4
	};

	CurlRunner () = delete;
};

}
