#pragma once

#include <chrono>
#include <functional>

namespace HS::Integration {

// Runs the default main context until the condition holds or the time is up; tells which.
bool RunUntil (const std::function<bool ()>& condition, std::chrono::milliseconds timeout);
// Runs the default main context for a while.
void RunFor (std::chrono::milliseconds duration);

}
