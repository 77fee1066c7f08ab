/*
 * Stores the tab control's address, so the control must outlive the context and its copies.
 */
#include "Model/ContentCreationContext.hpp"

namespace HS {

ContentCreationContext::ContentCreationContext (const WK::TabControl& tabControl, short tabItem) :
	tabControl (&tabControl), tabItem (tabItem)
{
}

}
