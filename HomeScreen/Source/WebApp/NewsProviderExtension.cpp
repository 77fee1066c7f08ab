/*
 * Offers the page one function that opens a link: the link arrives as a WB value, its text goes to
 * OpenWebLink, and the page gets an empty result back.
 */
#include "WebApp/NewsProviderExtension.hpp"

#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WebApp/HostAppFunction.hpp"
#include "WebApp/WebLink.hpp"

namespace HS {

NewsProviderExtension::NewsProviderExtension () = default;

void NewsProviderExtension::RegisterFunctions (KR::Ref<WB::Object> hostApp)
{
	static constexpr HostAppFunction<NewsProviderExtension> functions[] = {
		{HostFunctions::NewsProvider::openNews, &NewsProviderExtension::OpenNews},
	};
	AddHostAppFunctions (hostApp, *this, functions);
}

KR::Ref<WB::Base> NewsProviderExtension::OpenNews (KR::Ref<WB::Base> link)
{
	OpenWebLink (WB::As<WB::Value> (link).GetString ());
	return {};
}

}
