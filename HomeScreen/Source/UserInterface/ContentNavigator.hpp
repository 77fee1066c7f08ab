#pragma once

#include "Model/IContentNavigator.hpp"

namespace HS::UI {

class HomeScreenDialogDecorator;

// The navigator a content page gets: lets the page switch the dialog to another entry.
class ContentNavigator final : public IContentNavigator {
public:
	explicit ContentNavigator (HomeScreenDialogDecorator& decorator);
	~ContentNavigator () override;

	void SwitchToEntryPage (const EntryId& id) override;

private:
	HomeScreenDialogDecorator& decorator;
};

}
