#pragma once

#include "HomeScreenExport.hpp"
#include "KR/UniString.hpp"

#include <optional>

namespace HS {

// The signed-in user and the user menu's commands.
class HS_EXPORT ILoginOperations {
public:
	ILoginOperations () = default;
	ILoginOperations (const ILoginOperations&) = default;
	ILoginOperations& operator= (const ILoginOperations&) = default;
	virtual ~ILoginOperations ();

	// Asked afresh each time; never cached by the module.
	virtual bool IsLoggedIn () const = 0;
	// The host's sign-in; it may be modal.
	virtual void Login () = 0;
	virtual void OnLoginMenuCommand2 () = 0;
	virtual void OnLoginMenuCommand1 () = 0;
	// Holds the name whenever IsLoggedIn () is true.
	virtual std::optional<KR::UniString> GetUserName () const = 0;
};

}
