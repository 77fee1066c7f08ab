#pragma once

#include "KR/UniString.hpp"

#include <optional>
#include <string>

namespace Host {

// What the user typed into the sign-in dialog. The password lives only as long as this record;
// the login operations wipe it after the check.
struct Credentials {
	KR::UniString userName;
	std::string password;
};

// The windows of signing in; the desktop implements them with GTK dialogs, tests with a
// recording fake.
class ILoginDialogs {
public:
	virtual ~ILoginDialogs () = default;

	// The credentials, or nothing when the user cancelled. `userName` fills the name field;
	// `problem` is empty at first and says what was wrong when the host asks again.
	virtual std::optional<Credentials> AskForCredentials (const KR::UniString& userName,
														  const KR::UniString& problem) = 0;
	// The first command of the user menu. `signedInSince` is a local date and time.
	virtual void ShowAccountDetails (const KR::UniString& userName, const KR::UniString& signedInSince) = 0;
};

}
