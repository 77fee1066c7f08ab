/*
 * Declares the Learn entry, a move-only content entry that owns what its page needs and creates a
 * new page on each request.
 */
#pragma once

#include "ContentEntries/ModuleContentEntry.hpp"

#include <memory>

namespace HS {

// Only unique_ptr members use these names, so full definitions are needed just in the source file,
// where the destructor and moves are defined.
class IProductDescriptor;
class ISampleProjectManager;
class ISpecFolderGetter;

// The Learn page: online courses and downloadable sample projects.
class HS_EXPORT LearnEntry final : public ModuleContentEntry {
public:
	LearnEntry (std::unique_ptr<ISampleProjectManager> sampleProjectManager,
				std::unique_ptr<ISpecFolderGetter> specFolderGetter,
				std::unique_ptr<IProductDescriptor> productDescriptor);
	LearnEntry (LearnEntry&&) noexcept;
	LearnEntry& operator= (LearnEntry&&) noexcept;
	~LearnEntry () override;

	std::unique_ptr<WK::TabPage> CreateContent (const ContentCreationContext& context, IContentNavigator& navigator,
												ILogWriter& logWriter) override;

private:
	std::unique_ptr<ISampleProjectManager> sampleProjectManager;
	std::unique_ptr<ISpecFolderGetter> specFolderGetter;
	std::unique_ptr<IProductDescriptor> productDescriptor;
};

}
