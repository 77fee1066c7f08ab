#pragma once

namespace FL::Testing {

// Makes FL::PutAside fail with the error code (0: work again), for tests of what callers do
// then. Only the test library has it; the platform library carries no switch for it.
void FailPuttingAside (int errorCode);

}
