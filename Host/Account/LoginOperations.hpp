#pragma once

#include "Model/ILoginOperations.hpp"

namespace Host {

class ILoginDialogs;

// Sign-in of the sample host. The signed-in user is kept in the preferences (section "Account",
// read afresh on every question); a password is checked and forgotten, never stored or logged.
// The demo has no account server, so any well-formed name with a non-empty password signs in.
// Menu command 1 shows the account details, command 2 signs out.
class LoginOperations final : public HS::ILoginOperations {
public:
	static constexpr int maxAttempts = 5;

	explicit LoginOperations (ILoginDialogs& dialogs);

	bool IsLoggedIn () const override;
	void Login () override;
	void OnLoginMenuCommand2 () override;
	void OnLoginMenuCommand1 () override;
	std::optional<KR::UniString> GetUserName () const override;

	// Why a user name cannot be used, or the empty text.
	static KR::UniString CheckUserName (const KR::UniString& userName);

private:
	ILoginDialogs& dialogs;
};

}
