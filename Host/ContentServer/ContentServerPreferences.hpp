#pragma once

#include <string>

namespace Host {

// Points the content-server preferences (section "Onboarding") at the local content server:
// "ServerType" 4 and "CustomServer" the address. A server the user chose stays: the preferences
// are changed only when no server type is stored yet or when they point at the local server of
// an earlier run (remembered under "LocalContentServer"). True when the local server is used.
bool PointPreferencesAtContentServer (const std::string& address);

}
