#pragma once

#include "Gtk/ScreenshotTour.hpp"

#include <functional>
#include <string>
#include <vector>

namespace HS::UI {
class HomeScreenDialogDecorator;
}

namespace Host {

// The names of the pictures that a screenshot run saves, in tour order.
std::vector<std::string> DemoTourScreenshotNames ();

// The tour's pages: each brings its stop's page to the front of the decorator's dialog.
std::vector<Gtk::ScreenshotTour::Page> MakeDemoTourPages (HS::UI::HomeScreenDialogDecorator& decorator,
														  const std::function<void ()>& stopContentServer);

}
