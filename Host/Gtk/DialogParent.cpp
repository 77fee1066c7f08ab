#include "Gtk/DialogParent.hpp"

namespace Host::Gtk {

DialogParent::DialogParent ()
{
	g_weak_ref_init (&window, nullptr);
}

DialogParent::~DialogParent ()
{
	g_weak_ref_clear (&window);
}

void DialogParent::Set (GtkWindow* newWindow)
{
	g_weak_ref_set (&window, newWindow);
}

KR::GObjectHandle<GtkWindow> DialogParent::Get () const
{
	// g_weak_ref_get gives a strong reference of our own, or nullptr.
	return KR::GObjectHandle<GtkWindow>::Adopt (static_cast<GtkWindow*> (g_weak_ref_get (&window)));
}

}
