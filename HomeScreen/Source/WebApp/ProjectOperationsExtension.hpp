#pragma once

#include "WebApp/IHostAppExtension.hpp"

namespace WB {
class Base;
}

namespace HS {

class IProjectOperations;

// Host functions that start the host's project commands: new, browse, join, open known files.
class ProjectOperationsExtension final : public IHostAppExtension {
public:
	explicit ProjectOperationsExtension (IProjectOperations& projectOperations);

	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override;

private:
	KR::Ref<WB::Base> NewProject (KR::Ref<WB::Base>) const;
	KR::Ref<WB::Base> OpenProject (KR::Ref<WB::Base>) const;
	KR::Ref<WB::Base> OpenSyncoraProject (KR::Ref<WB::Base>) const;
	KR::Ref<WB::Base> OpenExistingProject (KR::Ref<WB::Base> projects) const;

	IProjectOperations& projectOperations;
};

}
