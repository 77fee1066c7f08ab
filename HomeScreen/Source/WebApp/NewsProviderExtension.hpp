#pragma once

#include "WebApp/IHostAppExtension.hpp"

namespace WB {
class Base;
}

namespace HS {

// The host function that opens a news item's link in the system browser.
class NewsProviderExtension final : public IHostAppExtension {
public:
	NewsProviderExtension ();

	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override;

private:
	KR::Ref<WB::Base> OpenNews (KR::Ref<WB::Base> link);
};

}
