/*
 * Signs a user in and out by way of the dialogs and keeps the result in the preferences. Login
 * asks until a name and password pass the checks and are saved, or the user cancels, or the
 * attempts run out. The queries and menu commands open a fresh session on the same section, so no
 * copy of the state is held here.
 */
#include "Account/LoginOperations.hpp"

#include "Account/ILoginDialogs.hpp"
#include "KR/GLibHandles.hpp"
#include "KR/Pref/FixPathSession.hpp"

#include <glib.h>

#include <cstring>
#include <memory>

namespace Host {

namespace {

constexpr const char* section = "Account";
constexpr std::size_t maxUserNameLength = 100;

using KRPref::WriteBackMode;

KR::UniString StoredUserName ()
{
	KRPref::FixPathSession session (section, false);
	KR::UniString name;
	session.GetStringValue ("UserName", name, "", WriteBackMode::NoWriteBack);
	return name;
}

// Overwrites the password's bytes in a way the compiler may not drop.
void Wipe (std::string& secret)
{
	// The overwriting has to come before clear (), which sets the size to 0 and would leave the
	// loop nothing to cover.
	if (!secret.empty ()) {
		volatile char* bytes = secret.data ();
		for (std::size_t i = 0; i < secret.size (); ++i)
			bytes[i] = 0;
	}
	secret.clear ();
	secret.shrink_to_fit ();
}

KR::UniString NowText ()
{
	KR::GDateTimeHandle now (g_date_time_new_now_local ());
	KR::GCharHandle text (g_date_time_format (now.Get (), "%Y-%m-%d %H:%M"));
	return KR::UniString (text ? text.Get () : "");
}

}

LoginOperations::LoginOperations (ILoginDialogs& dialogs) : dialogs (dialogs)
{
}

KR::UniString LoginOperations::CheckUserName (const KR::UniString& userName)
{
	KR::UniString trimmed = userName.Trim ();
	if (trimmed.IsEmpty ())
		return "Enter your user name.";
	// A trimmed length of 100 passes, 101 is refused.
	if (trimmed.GetLength () > maxUserNameLength)
		return "The user name is too long.";
	// Control characters are refused by code point: a tab (0x09) inside the name fails, while
	// U+00E9 passes.
	for (char32_t c : trimmed.ToCodePoints ())
		if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
			return "The user name contains characters that are not allowed.";
	return {};
}

bool LoginOperations::IsLoggedIn () const
{
	KRPref::FixPathSession session (section, false);
	long signedIn = 0;
	session.GetLongValue ("SignedIn", signedIn, 0, WriteBackMode::NoWriteBack);
	KR::UniString name;
	session.GetStringValue ("UserName", name, "", WriteBackMode::NoWriteBack);
	// Both values must agree: a flag of 1 beside a blank name still counts as signed out.
	return signedIn == 1 && !name.Trim ().IsEmpty ();
}

std::optional<KR::UniString> LoginOperations::GetUserName () const
{
	if (!IsLoggedIn ())
		return std::nullopt;
	return StoredUserName ().Trim ();
}

void LoginOperations::Login ()
{
	KR::UniString name = StoredUserName ();
	KR::UniString problem;
	for (int attempt = 0; attempt < maxAttempts; ++attempt) {
		std::optional<Credentials> credentials = dialogs.AskForCredentials (name, problem);
		if (!credentials.has_value ())
			return;
		// The trimmed name also fills the dialog of the next attempt, so the user need not type it
		// again.
		name = credentials->userName.Trim ();
		problem = CheckUserName (name);
		if (problem.IsEmpty () && credentials->password.empty ())
			problem = "Enter your password.";
		// Wiped after the emptiness test, which needs the text, and before any branch, so a
		// refused attempt clears it as well.
		Wipe (credentials->password);
		if (!problem.IsEmpty ())
			continue;
		KRPref::FixPathSession session (section, true);
		// The flag is written last: if the name or the time cannot be saved, the chain stops
		// before SignedIn is set to 1.
		if (session.SetStringValue ("UserName", name) != KRPref::NoError ||
			session.SetStringValue ("SignedInSince", NowText ()) != KRPref::NoError ||
			session.SetLongValue ("SignedIn", 1) != KRPref::NoError) {
			problem = "The sign-in could not be saved.";
			continue;
		}
		return;
	}
}

void LoginOperations::OnLoginMenuCommand1 ()
{
	std::optional<KR::UniString> name = GetUserName ();
	if (!name.has_value ())
		return;
	KRPref::FixPathSession session (section, false);
	KR::UniString since;
	session.GetStringValue ("SignedInSince", since, "", WriteBackMode::NoWriteBack);
	dialogs.ShowAccountDetails (*name, since);
}

void LoginOperations::OnLoginMenuCommand2 ()
{
	// The name stays to fill the next sign-in dialog; only the signed-in state goes.
	KRPref::FixPathSession session (section, true);
	session.SetLongValue ("SignedIn", 0);
	session.SetStringValue ("SignedInSince", "");
}

}
