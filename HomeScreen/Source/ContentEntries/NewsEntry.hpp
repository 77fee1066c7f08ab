/*
 * Declares the News entry, a move-only content entry with a folder getter as its single
 * dependency.
 */
#pragma once

#include "ContentEntries/ModuleContentEntry.hpp"

#include <memory>

namespace HS {

// Enough for the unique_ptr member as long as the destructor stays in the source file.
class ISpecFolderGetter;

// The News page: what the maker publishes on the content server.
class HS_EXPORT NewsEntry final : public ModuleContentEntry {
public:
	explicit NewsEntry (std::unique_ptr<ISpecFolderGetter> specFolderGetter);
	NewsEntry (NewsEntry&&) noexcept;
	NewsEntry& operator= (NewsEntry&&) noexcept;
	~NewsEntry () override;

	std::unique_ptr<WK::TabPage> CreateContent (const ContentCreationContext& context, IContentNavigator& navigator,
												ILogWriter& logWriter) override;

private:
	std::unique_ptr<ISpecFolderGetter> specFolderGetter;
};

}
