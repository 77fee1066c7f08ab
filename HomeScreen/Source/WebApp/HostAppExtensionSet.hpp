#pragma once

#include "KR/Ref.hpp"
#include "WebApp/IHostAppExtension.hpp"
#include "WebApp/WebAppMessageSender.hpp"

#include <memory>
#include <vector>

namespace WB {
class Object;
}

namespace WK {
class BrowserBase;
}

namespace HS {

// A page's extensions, owned, with the message sender bound to the page's browser.
class HostAppExtensionSet final {
public:
	// Hands the sender to every extension, in order.
	HostAppExtensionSet (WK::BrowserBase& browser, std::vector<std::unique_ptr<IHostAppExtension>> extensions);
	HostAppExtensionSet (const HostAppExtensionSet&) = delete;
	HostAppExtensionSet& operator= (const HostAppExtensionSet&) = delete;
	// Deletes the extensions first to last.
	~HostAppExtensionSet ();

	// A new object named "hostApp" with the functions of every extension, in order.
	KR::Ref<WB::Object> CreateHostAppObject () const;

private:
	WebAppMessageSender sender;
	std::vector<std::unique_ptr<IHostAppExtension>> extensionList;
};

}
