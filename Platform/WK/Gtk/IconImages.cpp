/*
 * Turns icon resources into pixbufs and shows them on GTK images at a fitting scale. Show and
 * LogicalSize both go through Find, which picks one image of the icon's pair and decodes it the
 * first time it is asked for. The cache owns the pixbufs and nothing here removes an entry, so the
 * plain pointers from Find hold as long as the IconImages object. A failed decode is stored as an
 * empty handle, so it is neither tried nor logged again.
 */
#include "WK/Gtk/IconImages.hpp"

#include "KR/Assert.hpp"
#include "LD/Resources.hpp"

#include <array>
#include <string>

namespace WK::Gtk {

namespace {

KR::GObjectHandle<GdkPixbuf> Decode (long long module, int id, int dpi)
{
	// Id 5 at 96 dpi looks for the resource "I5&96".
	std::string name = "I" + std::to_string (id) + "&" + std::to_string (dpi);
	const LD::EmbeddedResource* resource = LD::FindNamedResource (module, LD::IconType, name);
	if (resource == nullptr)
		return {};
	auto loader = KR::GObjectHandle<GdkPixbufLoader>::Adopt (gdk_pixbuf_loader_new_with_type ("png", nullptr));
	if (!loader)
		return {};
	KR::GErrorHandle error;
	bool written = gdk_pixbuf_loader_write (loader.Get (), resource->bytes, resource->size, error.Out ()) &&
				   gdk_pixbuf_loader_close (loader.Get (), error.Out ());
	KR::GObjectHandle<GdkPixbuf> pixbuf;
	// The loader owns this pixbuf and goes away at the end of the function, so the result needs a
	// reference of its own.
	if (written)
		pixbuf = KR::GObjectHandle<GdkPixbuf>::Take (gdk_pixbuf_loader_get_pixbuf (loader.Get ()));
	if (error) {
		KR_WARNING ("icon %T cannot be decoded: %T", name, error->message);
		if (!written)
			gdk_pixbuf_loader_close (loader.Get (), nullptr);
	}
	return pixbuf;
}

}

int IconImages::ScreenScale (GtkWidget* widget)
{
	if (widget != nullptr && gtk_widget_get_realized (widget))
		return gtk_widget_get_scale_factor (widget);
	GdkDisplay* display = gdk_display_get_default ();
	GdkMonitor* monitor = display != nullptr ? gdk_display_get_primary_monitor (display) : nullptr;
	// GDK may know of no primary monitor; the first one stands in, and without any monitor the
	// scale is 1.
	if (monitor == nullptr && display != nullptr && gdk_display_get_n_monitors (display) > 0)
		monitor = gdk_display_get_monitor (display, 0);
	return monitor != nullptr ? gdk_monitor_get_scale_factor (monitor) : 1;
}

std::pair<GdkPixbuf*, int> IconImages::Find (const Icon& icon, int scale)
{
	if (icon.IsEmpty ())
		return {nullptr, 1};
	// The pair's image for the screen first, the other one when it is missing.
	const std::array<int, 2> order = scale >= 2 ? std::array<int, 2> {2, 1} : std::array<int, 2> {1, 2};
	// Scale 3 tries the 192 dpi image, then the 96 dpi one. The scale returned is the one the
	// image was drawn for, not the one asked for.
	for (int drawnFor : order) {
		auto key = std::make_tuple (icon.Module (), icon.Id (), drawnFor);
		auto found = cache.find (key);
		if (found == cache.end ())
			found = cache.emplace (key, Decode (icon.Module (), icon.Id (), drawnFor * 96)).first;
		if (found->second)
			return {found->second.Get (), drawnFor};
	}
	return {nullptr, 1};
}

void IconImages::Show (GtkImage* image, const Icon& icon)
{
	auto [pixbuf, drawnFor] = Find (icon, ScreenScale (GTK_WIDGET (image)));
	if (pixbuf == nullptr) {
		gtk_image_clear (image);
		return;
	}
	// The surface carries the drawn scale, so a 32 pixel image drawn for scale 2 takes up 16
	// layout pixels.
	KR::GLibHandle<cairo_surface_t, cairo_surface_destroy> surface (
		gdk_cairo_surface_create_from_pixbuf (pixbuf, drawnFor, nullptr));
	gtk_image_set_from_surface (image, surface.Get ());
}

std::pair<int, int> IconImages::LogicalSize (const Icon& icon, int scale)
{
	auto [pixbuf, drawnFor] = Find (icon, scale);
	if (pixbuf == nullptr)
		return {0, 0};
	return {gdk_pixbuf_get_width (pixbuf) / drawnFor, gdk_pixbuf_get_height (pixbuf) / drawnFor};
}

}
