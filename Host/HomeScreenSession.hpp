#pragma once

#include "Gtk/HostApplication.hpp"

#include <memory>

namespace Host {

// The sample host's running home screen: its services, the local content server, the update
// service, the window with the module's dialog and, for `--screenshots`, the demo tour. Nothing
// when it could not start (the application then quits with exit code 1).
std::unique_ptr<Gtk::HostApplication::ISession> StartHomeScreenSession (const Gtk::HostOptions& options,
																		Gtk::HostApplication& application);

}
