/*
 * Answers sign-in requests with modal windows: credentials come from SignInDialog, whose result is
 * passed on unchanged, and account details are a message box. The parent is held by reference, so
 * it must outlive this object.
 */
#include "Gtk/GtkLoginDialogs.hpp"

#include "Gtk/MessageBox.hpp"
#include "Gtk/SignInDialog.hpp"

namespace Host::Gtk {

GtkLoginDialogs::GtkLoginDialogs (const DialogParent& parent) : parent (parent)
{
}

std::optional<Credentials> GtkLoginDialogs::AskForCredentials (const KR::UniString& userName,
															   const KR::UniString& problem)
{
	return SignInDialog::Ask (parent, userName, problem);
}

void GtkLoginDialogs::ShowAccountDetails (const KR::UniString& userName, const KR::UniString& signedInSince)
{
	std::string details = "Signed in since " + signedInSince.ToUtf8 () +
						  ".\n\nThe demo has no account server; sign out from the same menu.";
	MessageBox::Show (parent, GTK_MESSAGE_INFO, "Account of " + userName.ToUtf8 (), details);
}

}
