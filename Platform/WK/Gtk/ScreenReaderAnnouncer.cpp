#include "WK/Gtk/ScreenReaderAnnouncer.hpp"

namespace WK::Gtk {

namespace {

// ATK's politeness values of the "notification" signal (ATK 2.52).
constexpr int PolitenessPolite = 1;
constexpr int PolitenessAssertive = 2;

}

ScreenReaderAnnouncer::ScreenReaderAnnouncer (GtkWidget* widget) : widget (widget)
{
}

ScreenReaderAnnouncer::~ScreenReaderAnnouncer ()
{
	if (notification)
		atk_object_set_parent (notification.Get (), nullptr);
}

void ScreenReaderAnnouncer::Announce (const std::string& text, bool assertive)
{
	AtkObject* accessible = gtk_widget_get_accessible (widget);
	if (accessible == nullptr || text.empty ())
		return;
	// Looked up at run time: the build machine's ATK may be older than the user's.
	if (g_signal_lookup ("notification", ATK_TYPE_OBJECT) != 0)
		g_signal_emit_by_name (accessible, "notification", text.c_str (),
							   assertive ? PolitenessAssertive : PolitenessPolite);
	else if (g_signal_lookup ("announcement", ATK_TYPE_OBJECT) != 0)
		g_signal_emit_by_name (accessible, "announcement", text.c_str ());

	if (!notification) {
		notification = KR::GObjectHandle<AtkObject>::Adopt (ATK_OBJECT (g_object_new (ATK_TYPE_OBJECT, nullptr)));
		atk_object_set_role (notification.Get (), ATK_ROLE_NOTIFICATION);
	}
	atk_object_set_parent (notification.Get (), accessible);
	atk_object_set_name (notification.Get (), text.c_str ());
	// Hidden and shown again, so that the same message twice is heard twice.
	atk_object_notify_state_change (notification.Get (), ATK_STATE_SHOWING, FALSE);
	atk_object_notify_state_change (notification.Get (), ATK_STATE_SHOWING, TRUE);
}

}
