/*
 * Owns a page's extensions, gives them the message sender when built and later collects their
 * functions in one script object. The sender is declared before the list, so it is ready before
 * the first extension gets it and outlives them all.
 */
#include "WebApp/HostAppExtensionSet.hpp"

#include "KR/Assert.hpp"
#include "WB/Object.hpp"

#include <utility>

namespace HS {

HostAppExtensionSet::HostAppExtensionSet (WK::BrowserBase& browser,
										  std::vector<std::unique_ptr<IHostAppExtension>> extensions) :
	sender (browser),
	extensionList (std::move (extensions))
{
	for (const std::unique_ptr<IHostAppExtension>& extension : extensionList) {
		// A null entry is refused here but stays in the list, so CreateHostAppObject has to test
		// for null as well.
		if (KR_PRECOND (extension != nullptr))
			extension->SetMessageSender (sender);
	}
}

HostAppExtensionSet::~HostAppExtensionSet ()
{
	// A vector destroys its elements in no promised order; the extensions go first to last.
	for (std::unique_ptr<IHostAppExtension>& extension : extensionList)
		extension.reset ();
}

KR::Ref<WB::Object> HostAppExtensionSet::CreateHostAppObject () const
{
	auto hostApp = KR::MakeRef<WB::Object> ("hostApp");
	for (const std::unique_ptr<IHostAppExtension>& extension : extensionList) {
		if (extension != nullptr)
			extension->RegisterFunctions (hostApp);
	}
	return hostApp;
}

}
