#pragma once

#include "ContentEntries/ModuleContentEntry.hpp"

#include <memory>

namespace HS {

class IProductDescriptor;
class IProjectOperations;
class IRecentProjectManager;
class IRecentProjectOpeningStrategy;
class ISampleProjectManager;
class ISpecFolderGetter;

// The Home page: project buttons, the latest projects and sample projects.
class HS_EXPORT HomeEntry final : public ModuleContentEntry {
public:
	HomeEntry (std::unique_ptr<IProjectOperations> projectOperations,
			   std::unique_ptr<IRecentProjectManager> recentProjectManager,
			   std::unique_ptr<IRecentProjectOpeningStrategy> openingStrategy,
			   std::unique_ptr<ISampleProjectManager> sampleProjectManager,
			   std::unique_ptr<ISpecFolderGetter> specFolderGetter,
			   std::unique_ptr<IProductDescriptor> productDescriptor);
	HomeEntry (HomeEntry&&) noexcept;
	HomeEntry& operator= (HomeEntry&&) noexcept;
	~HomeEntry () override;

	std::unique_ptr<WK::TabPage> CreateContent (const ContentCreationContext& context, IContentNavigator& navigator,
												ILogWriter& logWriter) override;

private:
	// Destroyed in the reverse of this order.
	std::unique_ptr<IProjectOperations> projectOperations;
	std::unique_ptr<IRecentProjectManager> recentProjectManager;
	std::unique_ptr<IRecentProjectOpeningStrategy> openingStrategy;
	std::unique_ptr<ISampleProjectManager> sampleProjectManager;
	std::unique_ptr<ISpecFolderGetter> specFolderGetter;
	std::unique_ptr<IProductDescriptor> productDescriptor;
};

}
