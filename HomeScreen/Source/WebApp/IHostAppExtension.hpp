#pragma once

#include "HomeScreenExport.hpp"
#include "KR/Ref.hpp"

namespace WB {
class Object;
}

namespace HS {

class WebAppMessageSender;

// A set of host functions that a web page can call through its hostApp object.
class HS_EXPORT IHostAppExtension {
public:
	IHostAppExtension () = default;
	IHostAppExtension (const IHostAppExtension&) = delete;
	IHostAppExtension& operator= (const IHostAppExtension&) = delete;
	virtual ~IHostAppExtension ();

	// Adds this extension's functions to hostApp, in the extension's table order.
	virtual void RegisterFunctions (KR::Ref<WB::Object> hostApp) = 0;
	// Called once, before RegisterFunctions, with the sender of the owning page; extensions
	// that never push messages keep this empty default.
	virtual void SetMessageSender (const WebAppMessageSender& sender);
};

}
