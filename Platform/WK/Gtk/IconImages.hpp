#pragma once

#include "KR/GLibHandles.hpp"
#include "WK/Icon.hpp"

#include <gtk/gtk.h>

#include <map>
#include <tuple>

namespace WK::Gtk {

// The images of the modules' icons, decoded once from their PNG pairs ("I<id>&96" for scale 1,
// "I<id>&192" for scale 2 and above).
class IconImages final {
public:
	IconImages () = default;
	IconImages (const IconImages&) = delete;
	IconImages& operator= (const IconImages&) = delete;

	// Shows the icon on the image at the widget's screen scale; an empty or missing icon clears it.
	void Show (GtkImage* image, const Icon& icon);
	// The icon's size in layout pixels, (0, 0) when it has no image.
	std::pair<int, int> LogicalSize (const Icon& icon, int scale);

	static int ScreenScale (GtkWidget* widget);

private:
	// The pixbuf and the scale it was drawn for.
	std::pair<GdkPixbuf*, int> Find (const Icon& icon, int scale);

	std::map<std::tuple<long long, int, int>, KR::GObjectHandle<GdkPixbuf>> cache;
};

}
