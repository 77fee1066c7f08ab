#pragma once

#include "ContentEntries/ModuleContentEntry.hpp"

#include <memory>

namespace HS {

class IProductDescriptor;
class IProjectOperations;
class IRecentProjectManager;
class IRecentProjectOpeningStrategy;
class ISpecFolderGetter;

// The Recent projects page: the recent list, its filters and the opening options.
class HS_EXPORT RecentProjectsEntry final : public ModuleContentEntry {
public:
	RecentProjectsEntry (std::unique_ptr<IProjectOperations> projectOperations,
						 std::unique_ptr<IRecentProjectManager> recentProjectManager,
						 std::unique_ptr<IRecentProjectOpeningStrategy> openingStrategy,
						 std::unique_ptr<ISpecFolderGetter> specFolderGetter,
						 std::unique_ptr<IProductDescriptor> productDescriptor);
	RecentProjectsEntry (RecentProjectsEntry&&) noexcept;
	RecentProjectsEntry& operator= (RecentProjectsEntry&&) noexcept;
	~RecentProjectsEntry () override;

	std::unique_ptr<WK::TabPage> CreateContent (const ContentCreationContext& context, IContentNavigator& navigator,
												ILogWriter& logWriter) override;

private:
	// Destroyed in the reverse of this order.
	std::unique_ptr<ISpecFolderGetter> specFolderGetter;
	std::unique_ptr<IProjectOperations> projectOperations;
	std::unique_ptr<IRecentProjectManager> recentProjectManager;
	std::unique_ptr<IRecentProjectOpeningStrategy> openingStrategy;
	std::unique_ptr<IProductDescriptor> productDescriptor;
};

}
