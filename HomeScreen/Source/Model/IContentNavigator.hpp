#pragma once

#include "HomeScreenExport.hpp"
#include "Model/EntryId.hpp"

namespace HS {

// What a page asks of the dialog to show another entry.
class HS_EXPORT IContentNavigator {
public:
	IContentNavigator () = default;
	IContentNavigator (const IContentNavigator&) = default;
	IContentNavigator& operator= (const IContentNavigator&) = default;
	virtual ~IContentNavigator ();

	virtual void SwitchToEntryPage (const EntryId& id) = 0;
};

}
