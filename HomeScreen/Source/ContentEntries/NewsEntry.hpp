#pragma once

#include "HomeScreenExport.hpp"
#include "Model/IContentItem.hpp"

#include <memory>

namespace HS {

class ISpecFolderGetter;

// The News page: what the maker publishes on the content server.
class HS_EXPORT NewsEntry final : public IContentItem {
public:
	explicit NewsEntry (std::unique_ptr<ISpecFolderGetter> specFolderGetter);
	NewsEntry (NewsEntry&&) noexcept;
	NewsEntry& operator= (NewsEntry&&) noexcept;
	~NewsEntry () override;

	EntryId Id () override;
	WK::Icon Icon () override;
	WK::Icon SelectedIcon () override;
	KR::UniString Text () override;
	KR::UniString UsageId () override;
	WK::Icon HeaderIcon () override;
	KR::UniString HeaderText () override;
	std::unique_ptr<WK::TabPage> CreateContent (const ContentCreationContext& context, IContentNavigator& navigator,
												ILogWriter& logWriter) override;
	void OnSelected () override;

private:
	std::unique_ptr<ISpecFolderGetter> specFolderGetter;
};

}
