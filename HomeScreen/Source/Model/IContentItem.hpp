#pragma once

#include "HomeScreenExport.hpp"
#include "Model/ContentCreationContext.hpp"
#include "Model/INavigatorItem.hpp"
#include "WK/TabPage.hpp"

#include <memory>

namespace HS {

class IContentNavigator;
class ILogWriter;

// A navigator item that owns a page of the content area.
class HS_EXPORT IContentItem : public INavigatorItem {
public:
	IContentItem () = default;
	IContentItem (const IContentItem&) = default;
	IContentItem& operator= (const IContentItem&) = default;
	~IContentItem () override;

	virtual WK::Icon HeaderIcon () = 0;
	virtual KR::UniString HeaderText () = 0;
	// Creates the page in the context's tab item. The navigator and the log writer outlive the page.
	virtual std::unique_ptr<WK::TabPage> CreateContent (const ContentCreationContext& context,
														IContentNavigator& navigator, ILogWriter& logWriter) = 0;
	// Called each time the item becomes the selected one.
	virtual void OnSelected () = 0;
};

}
