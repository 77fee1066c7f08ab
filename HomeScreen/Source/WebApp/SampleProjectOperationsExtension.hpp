/*
 * Declares the extension through which a page works with sample projects; page calls come in
 * through the registered functions, and download reports go out through the message sender once it
 * is set.
 */
#pragma once

#include "KR/Guid.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "WebApp/IHostAppExtension.hpp"
#include "WebApp/WebAppMessageSender.hpp"

#include <optional>

namespace WB {
class Base;
}

namespace HS {

// Host functions for sample projects (list, download, cancel, open) and online courses; relays
// every download status the host reports into the page.
class SampleProjectOperationsExtension final : public IHostAppExtension {
public:
	explicit SampleProjectOperationsExtension (ISampleProjectManager& sampleProjectManager);
	~SampleProjectOperationsExtension () override;

	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override;
	void SetMessageSender (const WebAppMessageSender& sender) override;

private:
	// Takes an unused argument because all functions in the registration table share one
	// signature.
	KR::Ref<WB::Base> GetExampleProjects (KR::Ref<WB::Base>) const;
	KR::Ref<WB::Base> RemoveSample (KR::Ref<WB::Base> key);
	KR::Ref<WB::Base> DownloadFile (KR::Ref<WB::Base> request);
	KR::Ref<WB::Base> CancelDownloadFile (KR::Ref<WB::Base> key);
	KR::Ref<WB::Base> OpenExampleProject (KR::Ref<WB::Base> title);
	KR::Ref<WB::Base> OpenOnlineCourse (KR::Ref<WB::Base> address);
	KR::Ref<WB::Base> DiscoverMoreOnlineCourses (KR::Ref<WB::Base>);
	KR::Ref<WB::Base> DiscoverMoreSampleProjects (KR::Ref<WB::Base>);

	// Called by the manager through the callback that the constructor registers.
	void RelayStatus (const ISampleProjectManager::StatusUpdate& update) const;

	// Names this object's status callback; the destructor needs the same value to unregister it.
	KR::Guid id;
	// Not owned; it must outlive this object, whose destructor still calls it.
	ISampleProjectManager& sampleProjectManager;
	// Empty until SetMessageSender is called.
	std::optional<WebAppMessageSender> messageSender;
};

}
