/*
 * Asks for an account name and password in a form and returns them, or nullopt when the form is
 * not accepted.
 */
#include "Gtk/SignInDialog.hpp"

#include "Gtk/FormDialog.hpp"

namespace Host::Gtk {

std::optional<Credentials> SignInDialog::Ask (const DialogParent& parent, const KR::UniString& userName,
											  const KR::UniString& problem)
{
	FormDialog form (parent, "Sign in", "Sign in with your account.", "_Sign in");
	form.SetProblem (problem.ToUtf8 ());
	GtkEntry* name = form.AddField ("_User name", userName.ToUtf8 ());
	GtkEntry* password = form.AddField ("_Password", "", false);
	// With a name already filled in, just the password is left to type, so the focus goes there.
	if (!userName.IsEmpty ())
		form.FocusField (password);
	bool accepted = form.Run ();
	std::optional<Credentials> result;
	if (accepted)
		result = Credentials {KR::UniString (FormDialog::TextOf (name)), FormDialog::TextOf (password)};
	// Leave no copy of the password in the field once it is read.
	gtk_entry_set_text (password, "");
	return result;
}

}
