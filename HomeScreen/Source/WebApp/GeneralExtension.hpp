#pragma once

#include "KR/UniString.hpp"
#include "WebApp/IHostAppExtension.hpp"
#include "WebApp/WebAppMessageSender.hpp"

#include <optional>

namespace WB {
class Base;
}

namespace HS {

class IContentNavigator;

// The content server the preferences name (section "Onboarding": "ServerType", and for a custom
// server "CustomServer"); what getCMSHostUrl gives the page.
KR::UniString CurrentContentServerAddress ();

// Host functions every web page gets: links, version identity, content server, localised
// strings and switching the home screen to another page.
class GeneralExtension final : public IHostAppExtension {
public:
	explicit GeneralExtension (IContentNavigator& navigator);

	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override;
	void SetMessageSender (const WebAppMessageSender& sender) override;

private:
	KR::Ref<WB::Base> OpenInBrowser (KR::Ref<WB::Base> url);
	KR::Ref<WB::Base> GetPlanoraVersionInfo (KR::Ref<WB::Base>);
	KR::Ref<WB::Base> GetCMSHostUrl (KR::Ref<WB::Base>);
	KR::Ref<WB::Base> GetLocalization (KR::Ref<WB::Base>);
	KR::Ref<WB::Base> Navigate (KR::Ref<WB::Base> target);
	KR::Ref<WB::Base> IsPresentationMode (KR::Ref<WB::Base>);
	KR::Ref<WB::Base> Announce (KR::Ref<WB::Base> arguments);

	IContentNavigator& navigator;
	std::optional<WebAppMessageSender> sender;
};

}
