/*
 * Tells the page which parts of its layout to show. The handlers put the question to the product
 * descriptor at the time of the call, so no answer is stored here, and Answer turns the result
 * into a WB value. Only the accordion query reads its argument.
 */
#include "WebApp/ProductExtension.hpp"

#include "Model/IProductDescriptor.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WebApp/HostAppFunction.hpp"

namespace HS {

namespace {

// The page receives the integer 1 or 0, not a boolean.
KR::Ref<WB::Base> Answer (bool yes)
{
	return KR::MakeRef<WB::Value> (yes ? 1 : 0);
}

}

ProductExtension::ProductExtension (IProductDescriptor& productDescriptor) : productDescriptor (productDescriptor)
{
}

void ProductExtension::RegisterFunctions (KR::Ref<WB::Object> hostApp)
{
	static constexpr HostAppFunction<ProductExtension> functions[] = {
		{HostFunctions::Product::isSidePanelVisible, &ProductExtension::IsSidePanelVisible},
		{HostFunctions::Product::isAccordionVisible, &ProductExtension::IsAccordionVisible},
		{HostFunctions::Product::isNewProjectButtonVisible, &ProductExtension::IsNewProjectButtonVisible},
		{HostFunctions::Product::isOpenProjectButtonVisible, &ProductExtension::IsOpenProjectButtonVisible},
	};
	AddHostAppFunctions (hostApp, *this, functions);
}

KR::Ref<WB::Base> ProductExtension::IsSidePanelVisible (KR::Ref<WB::Base>) const
{
	return Answer (productDescriptor.IsSidePanelVisible ());
}

KR::Ref<WB::Base> ProductExtension::IsAccordionVisible (KR::Ref<WB::Base> name) const
{
	// Only "sampleAccordion" is put to the descriptor. Any other name, an empty one included, is
	// answered with 1, so a new accordion on the page stays visible until it is handled here.
	if (WB::As<WB::Value> (name).GetString () != "sampleAccordion")
		return Answer (true);
	return Answer (productDescriptor.IsAccordionVisible (IProductDescriptor::Accordion::SampleProjects));
}

KR::Ref<WB::Base> ProductExtension::IsNewProjectButtonVisible (KR::Ref<WB::Base>) const
{
	return Answer (productDescriptor.IsNewProjectButtonVisible ());
}

KR::Ref<WB::Base> ProductExtension::IsOpenProjectButtonVisible (KR::Ref<WB::Base>) const
{
	return Answer (productDescriptor.IsOpenProjectButtonVisible ());
}

}
