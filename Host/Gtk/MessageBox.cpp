/*
 * Presents modal messages one after another, driven by signals of the main loop. Show puts a
 * message on screen when none is there and queues it otherwise; the window's "response" signal
 * leads to Closed, which destroys the window and presents the next in line. Both paths share one
 * static state without a lock, so calls belong on the GTK main thread.
 */
#include "Gtk/MessageBox.hpp"

#include "Gtk/DialogParent.hpp"
#include "KR/Assert.hpp"
#include "Services/WindowGate.hpp"

#include <cstddef>
#include <deque>
#include <memory>

namespace Host::Gtk {

namespace {

struct Message {
	GtkMessageType type = GTK_MESSAGE_INFO;
	std::string headline;
	std::string details;
};

// The one message window on screen and the messages that wait for it to close. It holds the
// window gate while it is shown, so page calls that would open another window are refused.
struct Messages {
	GtkWidget* shown = nullptr;
	std::unique_ptr<WindowGate::Hold> hold;
	std::deque<Message> waiting;
	const DialogParent* parent = nullptr;
};

// Counts the messages waiting behind the shown one: with one on screen and eight queued, a tenth
// is only logged.
constexpr std::size_t maxWaiting = 8;

Messages& State ()
{
	static Messages messages;
	return messages;
}

// Declared ahead because Closed calls Present, while Present connects Closed.
void Present (const Message& message);

void Closed (GtkDialog* dialog, gint, gpointer)
{
	Messages& state = State ();
	gtk_widget_destroy (GTK_WIDGET (dialog));
	// The slot and the gate are given up before the next message is presented, since Present fills
	// both again.
	state.shown = nullptr;
	state.hold.reset ();
	if (!state.waiting.empty ()) {
		Message next = std::move (state.waiting.front ());
		state.waiting.pop_front ();
		Present (next);
	}
}

void Present (const Message& message)
{
	Messages& state = State ();
	GtkWidget* widget = gtk_message_dialog_new (nullptr, GTK_DIALOG_MODAL, message.type, GTK_BUTTONS_CLOSE, "%s",
												message.headline.c_str ());
	if (!message.details.empty ())
		gtk_message_dialog_format_secondary_text (GTK_MESSAGE_DIALOG (widget), "%s", message.details.c_str ());
	GtkWindow* window = GTK_WINDOW (widget);
	KR::GObjectHandle<GtkWindow> owner =
		state.parent != nullptr ? state.parent->Get () : KR::GObjectHandle<GtkWindow> ();
	if (owner)
		gtk_window_set_transient_for (window, owner.Get ());
	gtk_window_set_modal (window, TRUE);
	gtk_window_set_destroy_with_parent (window, TRUE);
	gtk_window_set_position (window, owner ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
	gtk_window_set_title (window, message.type == GTK_MESSAGE_ERROR ? "Problem" : "Home screen");
	// Closing by the button, by Escape or by the window manager all answer "response".
	g_signal_connect (widget, "response", G_CALLBACK (Closed), nullptr);
	state.shown = widget;
	state.hold = std::make_unique<WindowGate::Hold> (WindowGate::Shared ());
	gtk_widget_show_all (widget);
}

}

void MessageBox::Show (const DialogParent& parent, GtkMessageType type, const std::string& headline,
					   const std::string& details)
{
	Messages& state = State ();
	// Only the address is kept, and Present reads it again for a message that waited, so the
	// parent must outlive the queue.
	state.parent = &parent;
	Message message {type, headline, details};
	if (state.shown == nullptr) {
		Present (message);
		return;
	}
	if (state.waiting.size () >= maxWaiting) {
		KR_WARNING ("a message was not shown, too many wait: %T", headline);
		return;
	}
	state.waiting.push_back (std::move (message));
}

}
