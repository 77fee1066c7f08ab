#pragma once

#include "Account/ILoginDialogs.hpp"

namespace Host::Gtk {

class DialogParent;

// The sign-in windows of the desktop host, modal over the home screen.
class GtkLoginDialogs final : public ILoginDialogs {
public:
	explicit GtkLoginDialogs (const DialogParent& parent);

	std::optional<Credentials> AskForCredentials (const KR::UniString& userName, const KR::UniString& problem) override;
	void ShowAccountDetails (const KR::UniString& userName, const KR::UniString& signedInSince) override;

private:
	const DialogParent& parent;
};

}
