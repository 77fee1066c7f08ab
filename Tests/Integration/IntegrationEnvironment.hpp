#pragma once

#include "Runner/DesktopSession.hpp"
#include "Runner/MainLoop.hpp"
#include "Runner/PageScript.hpp"

// The process-wide desktop of the integration tests.
HS::Integration::DesktopSession& Desktop ();
