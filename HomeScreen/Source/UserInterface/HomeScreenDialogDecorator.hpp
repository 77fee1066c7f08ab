#pragma once

#include "HomeScreenExport.hpp"
#include "KR/EventReceiver.hpp"
#include "KR/FunctionRef.hpp"
#include "Model/EntryId.hpp"
#include "UserInterface/HomeScreenDialogContext.hpp"
#include "UserInterface/NavItem.hpp"
#include "WK/IconItem.hpp"
#include "WK/LeftText.hpp"
#include "WK/Point.hpp"
#include "WK/RightText.hpp"
#include "WK/Separator.hpp"
#include "WK/SimpleTab.hpp"
#include "XC/LinkText.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace WK {
class Dialog;
class PanelResizeEvent;
class HelpEventArg;
}

namespace HS {
class HomeScreen;
class ILogWriter;
class ILoginOperations;
class INavigatorItem;
}

namespace HS::UI {

// Turns the host's dialog (template GetResId ()) into the home screen: binds the template items,
// builds the navigator bar from the registry with the pages of all content entries, keeps the
// selection, follows resizing, runs the user area and the help links, and rebuilds the bar on
// every change of the model.
class HS_EXPORT HomeScreenDialogDecorator final : public KR::EventReceiver {
public:
	HomeScreenDialogDecorator (const HomeScreenDialogContext& context,
							   std::unique_ptr<HS::ILoginOperations> loginOperations,
							   std::unique_ptr<HS::ILogWriter> logWriter);
	HomeScreenDialogDecorator (const HomeScreenDialogDecorator&) = delete;
	HomeScreenDialogDecorator& operator= (const HomeScreenDialogDecorator&) = delete;
	// Destroys the bar (pages first), the item bindings, the login operations, the log writer,
	// and last detaches from the model.
	~HomeScreenDialogDecorator ();

	static short GetResId ();
	static long long GetLibResModule ();

	// Shows a content entry's page and logs it; an unknown id does nothing.
	void SwitchToEntryPage (const EntryId& id);
	// Refreshes the user area from the host's login state.
	void UpdateUserInformation ();

private:
	// Bar
	void RegisterEvents ();
	void BuildNavigatorBar ();
	void SetTabOrder ();
	void AddContentItem (HS::INavigatorItem& item);
	void AddSeparatorItem ();
	WK::Point GetNextItemPosition () const;
	std::unique_ptr<WK::Button> CreateNavigatorButton (const WK::Point& position, HS::INavigatorItem& item);
	std::unique_ptr<WK::Separator> CreateNavigatorSeparator (const WK::Point& position);
	void OnDialogResized (const WK::PanelResizeEvent& event);

	// Selection
	void SelectItem (const EntryId& id);
	std::optional<EntryId> GetSelectedItem ();
	bool IsItemSelected (const EntryId& id);
	void ActivateContentItem (const ContentItem& entry);
	void ActivateContentItem (const EntryId& id, KR::FunctionRef<void (const ContentItem&)> callback);
	void OnContentButtonClicked (const WK::Button& button);
	void OnActionButtonClicked (const WK::Button& button);

	// User area and links
	void OnUserContentClicked ();
	void ShowContextMenu ();
	void InitializeLinks ();
	void OnSupportLinkClicked ();
	void OnCommunityLinkClicked ();
	void OnUserIconToolTip (WK::HelpEventArg& arg);
	void OnUserNameToolTip (WK::HelpEventArg& arg);
	static short GetFittingWidth (const WK::Item& item);
	static void SetTextKeepingRightEdge (WK::ItemTextProperty& item, const KR::UniString& text);

	std::unique_ptr<HS::ILogWriter> logWriter;
	std::unique_ptr<HS::ILoginOperations> loginOperations;
	WK::Dialog& dialog;
	HS::HomeScreen& homeScreen;
	WK::SimpleTab tabControl;
	WK::LeftText headerText;
	WK::IconItem headerIcon;
	WK::Separator navigatorSeparator;
	WK::RightText loginPromptText;
	WK::RightText userNameText;
	WK::IconItem userIcon;
	XC::LinkText communityLink;
	XC::LinkText supportLink;
	std::vector<NavItem> navItems;
};

}
