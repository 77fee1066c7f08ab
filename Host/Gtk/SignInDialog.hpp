#pragma once

#include "Account/ILoginDialogs.hpp"

#include <optional>

namespace Host::Gtk {

class DialogParent;

// Asks for a user name and a password; the password field never shows what is typed.
class SignInDialog final {
public:
	static std::optional<Credentials> Ask (const DialogParent& parent, const KR::UniString& userName,
										   const KR::UniString& problem);
};

}
