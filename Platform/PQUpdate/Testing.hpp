#pragma once

#include "KR/Types.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"

#include <memory>

namespace PQUpdate::Testing {

// Puts the update manager into any state (also one the service never reports, or one that does
// not fit the result) and notifies its observers, so that views can be tested against it.
void SetState (KR::Int32 state, std::unique_ptr<UpdateCheckResult> result);

}
