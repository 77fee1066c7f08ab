#pragma once

#include "WebApp/IHostAppExtension.hpp"

namespace WB {
class Base;
}

namespace HS {

class IProductDescriptor;

// Host functions through which the product decides which parts of the pages' layout exist.
class ProductExtension final : public IHostAppExtension {
public:
	explicit ProductExtension (IProductDescriptor& productDescriptor);

	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override;

private:
	KR::Ref<WB::Base> IsSidePanelVisible (KR::Ref<WB::Base>) const;
	KR::Ref<WB::Base> IsAccordionVisible (KR::Ref<WB::Base> name) const;
	KR::Ref<WB::Base> IsNewProjectButtonVisible (KR::Ref<WB::Base>) const;
	KR::Ref<WB::Base> IsOpenProjectButtonVisible (KR::Ref<WB::Base>) const;

	IProductDescriptor& productDescriptor;
};

}
