// The decorator's construction, navigator bar and layout.
#include "UserInterface/HomeScreenDialogDecorator.hpp"

#include "KR/Assert.hpp"
#include "Model/ContentGroup.hpp"
#include "Model/ContentRegistry.hpp"
#include "Model/HomeScreen.hpp"
#include "Model/IActionItem.hpp"
#include "Model/IContentItem.hpp"
#include "Model/ILogWriter.hpp"
#include "Model/ILoginOperations.hpp"
#include "ModuleResources.hpp"
#include "ResourceIds.hpp"
#include "WK/Dialog.hpp"
#include "WK/HelpEventArg.hpp"
#include "WK/ItemAlignmentProperty.hpp"
#include "WK/ItemClickEvent.hpp"
#include "WK/PanelResizeEvent.hpp"

namespace HS::UI {

namespace {

// Dresses a host dialog with the home screen: a column of buttons and separators made from the
// content registry, a tab item for each content entry, and the fixed header, link and user items.
// Construction attaches the handlers, fills the bar and then activates the starting entry. From
// then on events drive it: clicks go to their handlers, a resize shifts the fixed items, and a
// model change rebuilds the whole bar. navItems is the shared state from which button positions
// and the tab order are worked out.
constexpr short DialogTemplateId = Dialogs::HomeScreenDialog;
constexpr short ButtonWidth = 150;
constexpr short ButtonHeight = 30;
constexpr short ButtonType = 0;
constexpr short ButtonFrameType = 16;
// Centres the separator under the buttons: 10 on the left plus 130 of width leaves 10 of the 150
// on the right.
constexpr short SeparatorIndent = 10;
constexpr short SeparatorWidth = 130;
constexpr short SeparatorHeight = 3;

}

// The parameters are moved into members of the same name, so in the body a bare logWriter would be
// the emptied parameter; hence this->logWriter. The log writer must not be null, because content
// entries and the start page dereference it.
HomeScreenDialogDecorator::HomeScreenDialogDecorator (const HomeScreenDialogContext& context,
													  std::unique_ptr<HS::ILoginOperations> loginOperations,
													  std::unique_ptr<HS::ILogWriter> logWriter) :
	logWriter (std::move (logWriter)),
	loginOperations (std::move (loginOperations)), dialog (context.Dialog ()), homeScreen (context.HomeScreen ()),
	tabControl (dialog, HomeScreenDialogItems::TabControl), headerText (dialog, HomeScreenDialogItems::HeaderText),
	headerIcon (dialog, HomeScreenDialogItems::HeaderIcon),
	navigatorSeparator (dialog, HomeScreenDialogItems::NavigatorSeparator),
	loginPromptText (dialog, HomeScreenDialogItems::LoginPromptText),
	userNameText (dialog, HomeScreenDialogItems::UserNameText), userIcon (dialog, HomeScreenDialogItems::UserIcon),
	communityLink (dialog, HomeScreenDialogItems::CommunityLink),
	supportLink (dialog, HomeScreenDialogItems::SupportLink)
{
	RegisterEvents ();
	InitializeLinks ();
	UpdateUserInformation ();
	BuildNavigatorBar ();

	// Needs the finished bar. The first entry with the starting identifier wins; if none matches,
	// nothing is activated or logged here.
	for (NavItem& navItem : navItems) {
		const NavigatorButtonItem* entry = ButtonEntryOf (navItem);
		if (entry == nullptr || entry->GetItem ().Id () != context.StartingPageId ())
			continue;
		// The starting page must be a content item: for an action item the std::get below would
		// throw std::bad_variant_access.
		KR_ASSERT (std::holds_alternative<ContentItem> (navItem));
		const ContentItem& startingEntry = std::get<ContentItem> (navItem);
		// Read before activation, because a model change during it would rebuild the bar and
		// destroy startingEntry.
		KR::UniString usageId = startingEntry.GetItem ().UsageId ();
		ActivateContentItem (startingEntry);
		this->logWriter->LogStartPage (usageId);
		return;
	}
}

HomeScreenDialogDecorator::~HomeScreenDialogDecorator () = default;

short HomeScreenDialogDecorator::GetResId ()
{
	return DialogTemplateId;
}

long long HomeScreenDialogDecorator::GetLibResModule ()
{
	return HS::LibResModule ();
}

void HomeScreenDialogDecorator::RegisterEvents ()
{
	dialog.resizeEvent.Attach (*this, [this] (const WK::PanelResizeEvent& event) { OnDialogResized (event); });
	supportLink.AttachClickHandler ([this] (const WK::ItemClickEvent&) -> short {
		OnSupportLinkClicked ();
		return 0;
	});
	communityLink.AttachClickHandler ([this] (const WK::ItemClickEvent&) -> short {
		OnCommunityLinkClicked ();
		return 0;
	});
	userIcon.AttachToolTipHandler ([this] (WK::HelpEventArg& arg) -> short {
		OnUserIconToolTip (arg);
		return 1;
	});
	userNameText.AttachToolTipHandler ([this] (WK::HelpEventArg& arg) -> short {
		OnUserNameToolTip (arg);
		return 1;
	});
	auto userContentClicked = [this] (const WK::ItemClickEvent&) -> short {
		OnUserContentClicked ();
		return 0;
	};
	userIcon.AttachClickHandler (userContentClicked);
	loginPromptText.AttachClickHandler (userContentClicked);
	userNameText.AttachClickHandler (userContentClicked);
	// Attached before the first build, so a registry change at any later point replaces the bar.
	homeScreen.changeEvent.Attach (*this, [this] { BuildNavigatorBar (); });
}

void HomeScreenDialogDecorator::BuildNavigatorBar ()
{
	// The old pages go before anything they borrow (a removed item lives until the change
	// event has been sent).
	navItems.clear ();
	// Deletes from the end, so the remaining indices stay valid: with four items it removes 4, 3
	// and 2 and keeps item 1. New pages are then appended after that one.
	while (tabControl.GetItemCount () > 1)
		tabControl.DeleteItem (tabControl.GetItemCount ());

	homeScreen.ContentRegistry ().EnumerateGroups ([this] (const ContentGroup& group) {
		if (group.Count () == 0)
			return;
		group.EnumerateItems ([this] (INavigatorItem& item) { AddContentItem (item); });
		AddSeparatorItem ();
	});
	// Each non-empty group adds a separator after itself, so two groups give items, separator,
	// items, separator; the last one divides nothing and is dropped.
	if (!navItems.empty () && std::holds_alternative<std::unique_ptr<WK::Separator>> (navItems.back ()))
		navItems.pop_back ();
	// Must follow every rebuild, since the order lists the indices of the buttons just created.
	SetTabOrder ();
}

void HomeScreenDialogDecorator::SetTabOrder ()
{
	// The keyboard goes down the navigator bar, into the page, to the help links and then to the
	// user area, rather than by the items' places (which would put the user area among the entries).
	std::vector<short> order;
	for (const NavItem& navItem : navItems) {
		if (const NavigatorButtonItem* entry = ButtonEntryOf (navItem))
			order.push_back (entry->GetButton ().GetIndex ());
	}
	for (short item :
		 {HomeScreenDialogItems::TabControl, HomeScreenDialogItems::SupportLink, HomeScreenDialogItems::CommunityLink,
		  HomeScreenDialogItems::LoginPromptText, HomeScreenDialogItems::UserNameText, HomeScreenDialogItems::UserIcon})
		order.push_back (item);
	dialog.SetTabOrder (std::move (order));
}

WK::Point HomeScreenDialogDecorator::GetNextItemPosition () const
{
	if (navItems.empty ())
		return {};
	const NavItem& last = navItems.back ();
	const NavigatorButtonItem* entry = ButtonEntryOf (last);
	WK::Rect rect =
		entry != nullptr ? entry->GetButton ().GetRect () : std::get<std::unique_ptr<WK::Separator>> (last)->GetRect ();
	// Stacks entries without gaps: after a button at 30 with height 30, a separator goes to 60
	// and, being 3 high, puts the next button at 63. The fixed 0 undoes the separator's indent.
	return {0, rect.GetBottom ()};
}

void HomeScreenDialogDecorator::AddContentItem (HS::INavigatorItem& item)
{
	WK::Point position = GetNextItemPosition ();
	// The action test comes first, so an item that is both kinds becomes an action. An item of
	// neither kind adds no entry and takes up no room.
	if (auto* actionItem = dynamic_cast<IActionItem*> (&item)) {
		std::unique_ptr<WK::Button> button = CreateNavigatorButton (position, item);
		// Refers to the button itself, not to the unique_ptr, so the handler's reference stays
		// valid when ownership moves into the entry.
		const WK::Button& clicked = *button;
		button->AttachClickHandler ([this, &clicked] (const WK::ItemClickEvent&) -> short {
			OnActionButtonClicked (clicked);
			return 0;
		});
		navItems.emplace_back (std::in_place_type<ActionItem>, std::move (button), *actionItem);
	} else if (auto* contentItem = dynamic_cast<IContentItem*> (&item)) {
		std::unique_ptr<WK::Button> button = CreateNavigatorButton (position, item);
		const WK::Button& clicked = *button;
		button->AttachClickHandler ([this, &clicked] (const WK::ItemClickEvent&) -> short {
			OnContentButtonClicked (clicked);
			return 0;
		});
		// The entry's constructor creates the page straight away, so building the bar creates the
		// pages of all content items, not just the selected one.
		navItems.emplace_back (std::in_place_type<ContentItem>, std::move (button), tabControl, *contentItem,
							   std::make_unique<ContentNavigator> (*this), *logWriter);
	}
}

void HomeScreenDialogDecorator::AddSeparatorItem ()
{
	WK::Point position = GetNextItemPosition ();
	navItems.emplace_back (CreateNavigatorSeparator (
		WK::Point (static_cast<short> (position.GetX () + SeparatorIndent), position.GetY ())));
}

std::unique_ptr<WK::Button> HomeScreenDialogDecorator::CreateNavigatorButton (const WK::Point& position,
																			  HS::INavigatorItem& item)
{
	auto button = std::make_unique<WK::Button> (dialog, WK::Rect (position, ButtonWidth, ButtonHeight), ButtonType,
												ButtonFrameType);
	button->SetText (item.Text ());
	button->SetIcon (item.Icon ());
	button->SetAlignment (WK::ItemAlignmentProperty::LeftAlignment);
	button->Show ();
	return button;
}

std::unique_ptr<WK::Separator> HomeScreenDialogDecorator::CreateNavigatorSeparator (const WK::Point& position)
{
	auto separator = std::make_unique<WK::Separator> (dialog, WK::Rect (position, SeparatorWidth, SeparatorHeight));
	separator->Show ();
	return separator;
}

void HomeScreenDialogDecorator::OnDialogResized (const WK::PanelResizeEvent& event)
{
	short dh = event.GetHorizontalChange ();
	short dv = event.GetVerticalChange ();
	// The event gives changes, not sizes, so each item keeps its distance to its edge. With dh 40
	// and dv 20 the tab control grows by both, the user items move 40 sideways and the links 20
	// down. The bar's buttons stay put.
	dialog.BeginMoveResizeItems ();
	tabControl.Resize (dh, dv);
	navigatorSeparator.Resize (0, dv);
	userNameText.Move (dh, 0);
	loginPromptText.Move (dh, 0);
	userIcon.Move (dh, 0);
	supportLink.Move (0, dv);
	communityLink.Move (0, dv);
	dialog.EndMoveResizeItems ();
}

}
