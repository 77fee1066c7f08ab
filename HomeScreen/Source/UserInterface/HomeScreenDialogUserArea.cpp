// The decorator's user area (top right) and the two help links (bottom left).
#include "UserInterface/HomeScreenDialogDecorator.hpp"

#include "KR/Assert.hpp"
#include "KRUtils/Browser.hpp"
#include "Model/ILogWriter.hpp"
#include "Model/ILoginOperations.hpp"
#include "ModuleResources.hpp"
#include "ResourceIds.hpp"
#include "WK/CommandDescriptor.hpp"
#include "WK/ContextMenu.hpp"
#include "WK/HelpEventArg.hpp"
#include "WK/Menu.hpp"
#include "WK/MousePosData.hpp"

namespace HS::UI {

namespace {

// The icons and string lists below are read by position. In the tooltip list, string 1 is the
// format for the user name, 2 the icon's text when logged out and 3 its text when logged in.
constexpr int LoggedInUserIcon = Icons::SignedInUser;
constexpr int LoggedOutUserIcon = Icons::SignedOutUser;
constexpr int AccountCommandIcon = Icons::AccountCommand;
constexpr KR::Int32 ToolTipTexts = StringLists::UserAreaToolTips;
constexpr KR::Int32 LoginMenuTexts = StringLists::LoginMenu;
constexpr KR::Int32 LoginPromptTexts = StringLists::LoginPrompt;

}

// Adds a tenth to the measured content width, and the cast drops the fraction: a content width of
// 75 gives 82.5, so 82.
short HomeScreenDialogDecorator::GetFittingWidth (const WK::Item& item)
{
	double width = item.GetContentSize ().GetX ();
	return static_cast<short> (width + 0.1 * width);
}

void HomeScreenDialogDecorator::SetTextKeepingRightEdge (WK::ItemTextProperty& item, const KR::UniString& text)
{
	// The text has to be set first, because the fitting width is measured from the item's content.
	item.SetText (text);
	short width = item.GetRect ().GetWidth ();
	short fitting = GetFittingWidth (item);
	// The left edge moves by the opposite of the change in width, so the right edge stays put.
	// From width 80 to a fitting 110, the item moves by -30 and grows by 30.
	item.MoveAndResize (static_cast<short> (width - fitting), 0, static_cast<short> (fitting - width), 0);
}

void HomeScreenDialogDecorator::UpdateUserInformation ()
{
	const bool loggedIn = loginOperations->IsLoggedIn ();
	userIcon.SetIcon (WK::Icon (GetLibResModule (), loggedIn ? LoggedInUserIcon : LoggedOutUserIcon));
	// Exactly one of the prompt and the user name is visible, and only that one gets its text and
	// width set below.
	loginPromptText.SetVisibility (!loggedIn);
	userNameText.SetVisibility (loggedIn);
	if (loggedIn) {
		std::optional<KR::UniString> userName = loginOperations->GetUserName ();
		// A logged-in user is expected to have a name; value_or still keeps a missing one from
		// throwing.
		KR_ASSERT (userName.has_value ());
		SetTextKeepingRightEdge (userNameText, userName.value_or (KR::UniString ()));
	} else {
		SetTextKeepingRightEdge (loginPromptText, ModuleString (LoginPromptTexts, 1));
	}
}

void HomeScreenDialogDecorator::OnUserContentClicked ()
{
	if (!loginOperations->IsLoggedIn ())
		loginOperations->Login ();
	else
		ShowContextMenu ();
	// Runs after both branches, since a login or a menu command may have changed the state that
	// the icon and texts show.
	UpdateUserInformation ();
}

void HomeScreenDialogDecorator::ShowContextMenu ()
{
	WK::Menu menu ("LoginContextMenu");
	// The table holds pointers to the descriptors declared below, so these have to stay alive
	// until Display has returned.
	WK::CommandTable enabledCommands;

	const WK::Command accountCommand (1);
	const KR::UniString accountFormat = ModuleString (LoginMenuTexts, 1);
	// The entry's text is the first menu string used as a format, filled with the user name.
	const WK::CommandDescriptor accountDescriptor (
		accountCommand,
		KR::UniString::Printf (accountFormat, loginOperations->GetUserName ().value_or (KR::UniString ())));
	menu.AddItem (WK::MenuSimpleItem (accountCommand));
	enabledCommands.push_back (&accountDescriptor);

	const WK::Command settingsCommand (2);
	const WK::CommandDescriptor settingsDescriptor (settingsCommand, ModuleString (LoginMenuTexts, 2),
													WK::Icon (GetLibResModule (), AccountCommandIcon));
	menu.AddItem (WK::MenuSimpleItem (settingsCommand));
	enabledCommands.push_back (&settingsDescriptor);

	WK::ContextMenu contextMenu (menu.GetTitle (), menu);
	contextMenu.SetEnabledCommands (enabledCommands);
	WK::MousePosData mousePosition;
	// A null result means that no command was chosen, and then neither login operation is called.
	std::unique_ptr<WK::CommandEvent> chosen = contextMenu.Display (mousePosition.GetNativePosition (), false);
	if (chosen == nullptr)
		return;
	if (chosen->GetCommand () == accountCommand)
		loginOperations->OnLoginMenuCommand1 ();
	else if (chosen->GetCommand () == settingsCommand)
		loginOperations->OnLoginMenuCommand2 ();
}

void HomeScreenDialogDecorator::OnUserIconToolTip (WK::HelpEventArg& arg)
{
	arg.SetToolTipText (ModuleString (ToolTipTexts, loginOperations->IsLoggedIn () ? 3 : 2));
}

void HomeScreenDialogDecorator::OnUserNameToolTip (WK::HelpEventArg& arg)
{
	// Logged out, the event argument is left untouched, so this handler supplies no text.
	if (!loginOperations->IsLoggedIn ())
		return;
	const KR::UniString format = ModuleString (ToolTipTexts, 1);
	arg.SetToolTipText (KR::UniString::Printf (format, loginOperations->GetUserName ().value_or (KR::UniString ())));
}

void HomeScreenDialogDecorator::InitializeLinks ()
{
	// The links open nothing by themselves; their click handlers do the work.
	for (XC::LinkText* link : {&supportLink, &communityLink}) {
		link->SetLink ("");
		// Resize takes the change in width, not the new width: a link 60 wide that needs 88 is
		// given 28.
		link->Resize (static_cast<short> (GetFittingWidth (*link) - link->GetRect ().GetWidth ()), 0);
	}
}

void HomeScreenDialogDecorator::OnSupportLinkClicked ()
{
	logWriter->LogOpenSupportCenter ();
	KRUtils::OpenRedirectCallInBrowser ("support", "supportcenter", "");
}

void HomeScreenDialogDecorator::OnCommunityLinkClicked ()
{
	logWriter->LogOpenCommunity ();
	KRUtils::OpenRedirectCallInBrowser ("community", "pqtalk", "");
}

}
