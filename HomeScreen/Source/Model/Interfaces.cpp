// Out-of-line destructors give each interface one home for its vtable and type information,
// so dynamic_cast works across the library's boundary.
#include "Model/IActionItem.hpp"
#include "Model/IContentItem.hpp"
#include "Model/IContentNavigator.hpp"
#include "Model/ILogWriter.hpp"
#include "Model/ILoginOperations.hpp"
#include "Model/INavigatorItem.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentActions.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/ISpecFolderGetter.hpp"

namespace HS {

// Holds the out-of-line parts of the model interfaces: their defaulted virtual destructors and one
// default method body, which lets a host's recent project manager leave out the further actions.
INavigatorItem::~INavigatorItem () = default;
IContentItem::~IContentItem () = default;
IActionItem::~IActionItem () = default;
IContentNavigator::~IContentNavigator () = default;
IProjectOperations::~IProjectOperations () = default;
IRecentProjectManager::~IRecentProjectManager () = default;
// Virtual but not pure, so a manager without pins, availability checks or undo compiles without
// overriding it.
IRecentActions* IRecentProjectManager::GetRecentActions ()
{
	// Null means no actions are offered, so a caller has to test the pointer before using it.
	return nullptr;
}
IRecentActions::~IRecentActions () = default;
IRecentProjectOpeningStrategy::~IRecentProjectOpeningStrategy () = default;
ISampleProjectManager::~ISampleProjectManager () = default;
ISpecFolderGetter::~ISpecFolderGetter () = default;
IProductDescriptor::~IProductDescriptor () = default;
ILoginOperations::~ILoginOperations () = default;
ILogWriter::~ILogWriter () = default;

}
