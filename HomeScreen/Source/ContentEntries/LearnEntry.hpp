#pragma once

#include "HomeScreenExport.hpp"
#include "Model/IContentItem.hpp"

#include <memory>

namespace HS {

class IProductDescriptor;
class ISampleProjectManager;
class ISpecFolderGetter;

// The Learn page: online courses and downloadable sample projects.
class HS_EXPORT LearnEntry final : public IContentItem {
public:
	LearnEntry (std::unique_ptr<ISampleProjectManager> sampleProjectManager, std::unique_ptr<ISpecFolderGetter> specFolderGetter,
				std::unique_ptr<IProductDescriptor> productDescriptor);
	LearnEntry (LearnEntry&&) noexcept;
	LearnEntry& operator= (LearnEntry&&) noexcept;
	~LearnEntry () override;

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
	std::unique_ptr<ISampleProjectManager> sampleProjectManager;
	std::unique_ptr<ISpecFolderGetter> specFolderGetter;
	std::unique_ptr<IProductDescriptor> productDescriptor;
};

}
