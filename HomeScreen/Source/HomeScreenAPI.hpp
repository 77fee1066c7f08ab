#pragma once

// Everything a host needs of the home screen module.

#include "HomeScreenExport.hpp"

#include "Model/ContentCreationContext.hpp"
#include "Model/ContentGroup.hpp"
#include "Model/ContentRegistry.hpp"
#include "Model/EntryId.hpp"
#include "Model/EntryIds.hpp"
#include "Model/GroupId.hpp"
#include "Model/HomeScreen.hpp"
#include "Model/IActionItem.hpp"
#include "Model/IContentItem.hpp"
#include "Model/IContentNavigator.hpp"
#include "Model/ILogWriter.hpp"
#include "Model/ILoginOperations.hpp"
#include "Model/INavigatorItem.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "Model/ProjectFile.hpp"
#include "Model/RecentProject.hpp"
#include "Model/SampleProject.hpp"
