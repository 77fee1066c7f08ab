/*
 * Shows the product version and the state of the update service. The constructor attaches the page
 * to its items and to the update manager, fills the lookup tables and refreshes once; after that
 * each state change the manager reports repeats the whole refresh. A refresh first decides which
 * items are visible, then fills the texts of the current state, places the library section and
 * redraws. Buttons and links only call the manager, open a dialog or open a target. Texts that
 * depend on an offered update are filled only after CheckUpdateExists has agreed.
 */
#include "ContentEntries/AboutPage.hpp"

#include "KR/Assert.hpp"
#include "KR/TimeString.hpp"
#include "KRUtils/Browser.hpp"
#include "KRUtils/ProductVersionInfo.hpp"
#include "ModuleResources.hpp"
#include "PQUpdate/CachedUpdateCheckResult.hpp"
#include "PQUpdate/ErrorCodes.hpp"
#include "PQUpdate/PackageType.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"
#include "PQUpdateUI/UpdateDialogs.hpp"
#include "ResourceIds.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "WK/ContextHelp.hpp"

#include <algorithm>
#include <utility>

namespace HS {

namespace {

using State = AboutPage::LatestPQUpdateState;

constexpr short aboutPageTemplateId = Dialogs::AboutPage;

PQUpdate::UpdateManager& Manager ()
{
	return PQUpdate::UpdateManager::GetInstance ();
}

// Compares the items themselves, not their addresses, which is why the set is searched one by one
// and not by key.
bool Contains (const std::set<WK::Item*>& items, const WK::Item& item)
{
	return std::any_of (items.begin (), items.end (), [&] (const WK::Item* candidate) { return *candidate == item; });
}

// The arguments have to follow the placeholders in order and kind: strings for %T and the build
// number for %d. Versions 28, 1 and 2 with build 4567 give "28.1.2 (4567)" after the name.
KR::UniString VersionLine ()
{
	KRUtils::ProductVersionInfo info;
	return KR::UniString::Printf ("%T %T.%T.%T (%d) %T %T (%T)", ModuleString (StringLists::AboutEntry, 3),
								  info.GetShortVersionString (), info.GetUpdateVersionString (),
								  info.GetHotfixVersionString (), info.GetBuildNum (), info.GetKRLanguageCode (),
								  info.GetKRProductType (), info.GetCpuArchitecture ());
}

}

// Binds each member to its item in the dialog template. `appliedLibOffset` starts at 0 because the
// library items still stand where the template puts them.
AboutPage::AboutPage (const WK::TabControl& tabControl, short tabItem) :
	WK::TabPage (tabControl, tabItem, UI::HomeScreenDialogDecorator::GetLibResModule (), aboutPageTemplateId,
				 UI::HomeScreenDialogDecorator::GetLibResModule ()),
	versionText (*this, AboutPageItems::VersionText), stateIcon (*this, AboutPageItems::StateIcon),
	stateTitle (*this, AboutPageItems::StateTitle), descriptionText (*this, AboutPageItems::DescriptionText),
	detailText (*this, AboutPageItems::DetailText), updateLink (*this, AboutPageItems::UpdateLink),
	downloadText (*this, AboutPageItems::DownloadText),
	downloadPercentText (*this, AboutPageItems::DownloadPercentText),
	downloadProgressBar (*this, AboutPageItems::DownloadProgressBar),
	downloadButton (*this, AboutPageItems::DownloadButton), installButton (*this, AboutPageItems::InstallButton),
	installNoteText (*this, AboutPageItems::InstallNoteText), secondErrorText (*this, AboutPageItems::SecondErrorText),
	checkAgainButton (*this, AboutPageItems::CheckAgainButton),
	manualUpdateCaption (*this, AboutPageItems::ManualUpdateCaption),
	manualUpdateText (*this, AboutPageItems::ManualUpdateText),
	manualSizeCaption (*this, AboutPageItems::ManualSizeCaption),
	manualSizeText (*this, AboutPageItems::ManualSizeText),
	manualDownloadButton (*this, AboutPageItems::ManualDownloadButton),
	manualNoteText (*this, AboutPageItems::ManualNoteText), libraryCaption (*this, AboutPageItems::LibraryCaption),
	libraryIcon (*this, AboutPageItems::LibraryIcon), libraryText (*this, AboutPageItems::LibraryText),
	libraryLink (*this, AboutPageItems::LibraryLink), appliedLibOffset (0)
{
	AttachToAllItems (*this);
	// The cast selects the panel observer among the observer roles this page has.
	Attach (static_cast<WK::PanelObserver&> (*this));
	Manager ().Attach (*this);
	// Set once here; no refresh touches the version line again.
	versionText.SetText (VersionLine ());
	// Has to come before the first refresh, which looks up the visible items and the library
	// offset in these tables.
	FillTables ();
	RefreshControls ();
}

AboutPage::~AboutPage () = default;

void AboutPage::FillTables ()
{
	// Lists what each state shows besides the items that are always visible; whatever is not
	// listed is hidden. A new state needs an entry here and in `libControlOffsets`. Running and
	// paused downloads share the same items and differ in their texts and icon.
	pqUpdateStateDependentControls = {
		{State::UpToDate, {&descriptionText}},
		{State::CachedResult, {&descriptionText}},
		{State::NotChecked, {&descriptionText, &updateLink}},
		{State::ReadyToInstall, {&detailText, &updateLink, &installButton, &installNoteText}},
		{State::Downloading,
		 {&detailText, &updateLink, &downloadText, &downloadPercentText, &downloadProgressBar, &downloadButton}},
		{State::DownloadPaused,
		 {&detailText, &updateLink, &downloadText, &downloadPercentText, &downloadProgressBar, &downloadButton}},
		{State::ManualDownload,
		 {&detailText, &updateLink, &manualUpdateCaption, &manualUpdateText, &manualSizeCaption, &manualSizeText,
		  &manualDownloadButton, &manualNoteText}},
		{State::DownloadInProgressElsewhere, {&detailText, &updateLink}},
		{State::DownloadFailed, {&detailText, &secondErrorText, &checkAgainButton}},
	};

	// The library section exists only where the service can check at all.
	bool librarySection = Manager ().IsCheckForUpdateAvailable ();
	// Without the ability to check, the library items are in none of the sets, so every refresh
	// hides them.
	alwaysVisibleControls = {&versionText, &stateIcon, &stateTitle};
	if (librarySection)
		alwaysVisibleControls.insert ({&libraryCaption, &libraryIcon, &libraryText});
	// Keyed by whether a library update exists: the link shows only when there is one, and only
	// where the section itself is shown.
	libUpdateDependentControls[false] = {};
	libUpdateDependentControls[true] = librarySection ? std::set<WK::Item*> {&libraryLink} : std::set<WK::Item*> {};

	// How far the library section moves down from its place in the template to make room for the
	// items of each state. These are distances from the template, not from the previous state.
	libControlOffsets = {
		{State::UpToDate, 0},		  {State::CachedResult, 0},
		{State::NotChecked, 0},		  {State::ReadyToInstall, 165},
		{State::Downloading, 94},	  {State::DownloadPaused, 94},
		{State::ManualDownload, 160}, {State::DownloadInProgressElsewhere, 8},
		{State::DownloadFailed, 94},
	};
}

void AboutPage::RefreshControls ()
{
	State state = Manager ().GetPQUpdateState ();
	// Passes `state` by reference: an unlisted state comes back as NotChecked, so the switch below
	// fills the texts of the items that were made visible.
	RefreshControlVisibility (state);
	switch (state) {
		case State::UpToDate: RefreshUpToDateControls (); break;
		case State::CachedResult: RefreshCachedResultControls (); break;
		case State::ReadyToInstall: RefreshInstallReadyControls (); break;
		case State::Downloading:
		case State::DownloadPaused: RefreshDownloadControls (); break;
		case State::ManualDownload: RefreshManualDownloadControls (); break;
		case State::DownloadInProgressElsewhere: RefreshDownloadAlreadyInProgressControls (); break;
		case State::DownloadFailed: RefreshDownloadFailedControls (); break;
		case State::NotChecked:
		default: RefreshNotCheckedControls (); break;
	}
	RefreshLibraryControls ();
	RedrawItems ();
}

// `state` is both input and output. A value without an entry in the table is replaced, which also
// keeps operator[] below from adding an empty set for it.
void AboutPage::RefreshControlVisibility (LatestPQUpdateState& state)
{
	if (pqUpdateStateDependentControls.count (state) != 1) {
		KR_WARNING ("pqUpdateStateDependentControls.count (state) == 1");
		state = State::NotChecked;
	}
	bool lib = Manager ().LibUpdateExists ();
	const std::set<WK::Item*>& stateControls = pqUpdateStateDependentControls[state];
	const std::set<WK::Item*>& libControls = libUpdateDependentControls[lib];
	// Items are numbered from 1. Each existing one is set to visible or hidden, so nothing of the
	// previous state stays on the page; numbers without an item are skipped.
	for (short i = 1; i <= GetItemCount (); ++i) {
		WK::Item* item = GetItem (i);
		if (item == nullptr)
			continue;
		item->SetVisibility (Contains (alwaysVisibleControls, *item) || Contains (stateControls, *item) ||
							 Contains (libControls, *item));
	}
}

void AboutPage::RefreshUpToDateControls ()
{
	stateIcon.SetIcon (ModuleIcon (Icons::Information));
	stateTitle.SetText (ModuleString (StringLists::UpToDate, 1));
	descriptionText.SetText (ModuleString (StringLists::UpToDate, 2));
}

void AboutPage::RefreshCachedResultControls ()
{
	// The cast gives null both when there is no result and when it is of another kind. Either way
	// a warning is logged and the previous texts stay.
	const auto* cachedResult =
		dynamic_cast<const PQUpdate::CachedUpdateCheckResult*> (Manager ().GetLatestUpdateCheckResult ().get ());
	if (cachedResult == nullptr) {
		KR_WARNING ("cachedResult != nullptr");
		return;
	}
	KR::UniString checkTime = TMGetTimeString (cachedResult->CheckTime, 0);
	// The flag picks the pair of strings: title 3 and description 4 when it is set, 1 and 2
	// otherwise. Both descriptions receive the time of the check.
	bool checkFailed = cachedResult->Flag;
	stateIcon.SetIcon (ModuleIcon (Icons::Information));
	stateTitle.SetText (ModuleString (StringLists::UpToDateWhenChecked, checkFailed ? 3 : 1));
	descriptionText.SetText (
		KR::UniString::Printf (ModuleString (StringLists::UpToDateWhenChecked, checkFailed ? 4 : 2), checkTime));
}

void AboutPage::RefreshNotCheckedControls ()
{
	stateIcon.SetIcon (ModuleIcon (Icons::Information));
	stateTitle.SetText (ModuleString (StringLists::UpdateNotChecked, 1));
	descriptionText.SetText (ModuleString (StringLists::UpdateNotChecked, 2));
	updateLink.SetText (ModuleString (StringLists::UpdateLinks, 1));
	// An empty target: this link opens the context help, not a page.
	SetUpdateLink (KR::UniString ());
}

void AboutPage::RefreshInstallReadyControls ()
{
	if (!CheckUpdateExists ())
		return;
	const PQUpdate::UpdateCheckResult& result = *Manager ().GetLatestUpdateCheckResult ();
	PQUpdate::PackageType type = PQUpdate::GetPackageType (result);
	stateIcon.SetIcon (ModuleIcon (Icons::Information));
	stateTitle.SetText (KR::UniString::Printf (ModuleString (StringLists::UpdateReadyToInstall, 1), OfferName ()));
	// A cached result takes its own text, 5, whatever the package type. Otherwise a hotfix gets 3
	// and the other types 2.
	if (dynamic_cast<const PQUpdate::CachedUpdateCheckResult*> (&result) != nullptr)
		detailText.SetText (ModuleString (StringLists::UpdateReadyToInstall, 5));
	else
		detailText.SetText (
			ModuleString (StringLists::UpdateReadyToInstall, type == PQUpdate::PackageType::Hotfix ? 3 : 2));
	SetUpdateLinkOfLatestResult ();
	// A missing note counts as empty. For a package with libraries the libraries' sentence is
	// added after a space, or stands alone when there is no note, so the text never starts with a
	// blank.
	KR::UniString note = result.Note.value_or (KR::UniString ());
	if (type == PQUpdate::PackageType::UpdateWithLibraries) {
		KR::UniString librariesNote = ModuleString (StringLists::UpdateReadyToInstall, 4);
		note = note.IsEmpty () ? librariesNote : note + " " + librariesNote;
	}
	// Set even when empty, so that the note of an earlier offer does not remain.
	installNoteText.SetText (note);
}

// Serves both the running and the paused state and decides by the download status: anything but
// Running gets the waiting texts. ButtonClicked uses the same test, so the button's label and its
// action agree. The bar and the percentage are left to OnDownloadProgress.
void AboutPage::RefreshDownloadControls ()
{
	if (!CheckUpdateExists ())
		return;
	if (Manager ().GetDownloadStatus () == PQUpdate::CurlRunner::Status::Running) {
		stateIcon.SetIcon (ModuleIcon (Icons::DownloadRunning));
		stateTitle.SetText (ModuleString (StringLists::UpdateDownloading, 1));
		detailText.SetText (ModuleString (StringLists::UpdateDownloading, 2));
		downloadText.SetText (KR::UniString::Printf (ModuleString (StringLists::UpdateDownloading, 3), OfferName ()));
		downloadButton.SetText (ModuleString (StringLists::UpdateDownloading, 4));
	} else {
		stateIcon.SetIcon (ModuleIcon (Icons::UpdateWaiting));
		stateTitle.SetText (KR::UniString::Printf (ModuleString (StringLists::UpdateAvailable, 1), OfferName ()));
		detailText.SetText (ModuleString (StringLists::UpdateAvailable, 2));
		downloadText.SetText (ModuleString (StringLists::UpdateAvailable, 3));
		downloadButton.SetText (ModuleString (StringLists::UpdateAvailable, 4));
	}
	SetUpdateLinkOfLatestResult ();
}

void AboutPage::RefreshManualDownloadControls ()
{
	if (!CheckUpdateExists ())
		return;
	const PQUpdate::UpdateCheckResult& result = *Manager ().GetLatestUpdateCheckResult ();
	stateIcon.SetIcon (ModuleIcon (Icons::ManualDownload));
	stateTitle.SetText (KR::UniString::Printf (ModuleString (StringLists::UpdateManualDownload, 1), OfferName ()));
	switch (PQUpdate::GetPackageType (result)) {
		case PQUpdate::PackageType::Hotfix:
			detailText.SetText (ModuleString (StringLists::UpdateManualDownload, 4));
			break;
		case PQUpdate::PackageType::Update:
			detailText.SetText (ModuleString (StringLists::UpdateManualDownload, 3));
			break;
		case PQUpdate::PackageType::UpdateWithLibraries:
			detailText.SetText (ModuleString (StringLists::UpdateManualDownload, 2));
			break;
		// An unknown package type is logged and described like a plain update, with string 3.
		default:
			KR_WARNING ("Not implemented PQUpdate::PackageType!");
			detailText.SetText (ModuleString (StringLists::UpdateManualDownload, 3));
			break;
	}
	SetUpdateLinkOfLatestResult ();
	manualUpdateText.SetText (result.DetailText);
	// Number and unit come from the result as they are: 350 and "MB" give "350 MB".
	manualSizeText.SetText (KR::UniString::Printf ("%d %T", result.QuantityValue, result.QuantityUnit));
}

// Uses the title and detail of a running download, but the visibility table gives this state no
// bar, percentage or button.
void AboutPage::RefreshDownloadAlreadyInProgressControls ()
{
	if (!CheckUpdateExists ())
		return;
	stateIcon.SetIcon (ModuleIcon (Icons::DownloadRunning));
	stateTitle.SetText (ModuleString (StringLists::UpdateDownloading, 1));
	detailText.SetText (ModuleString (StringLists::UpdateDownloading, 2));
	SetUpdateLinkOfLatestResult ();
}

void AboutPage::RefreshDownloadFailedControls ()
{
	if (!CheckUpdateExists ())
		return;
	stateIcon.SetIcon (ModuleIcon (Icons::DownloadFailed));
	stateTitle.SetText (ModuleString (StringLists::UpdateDownloadFailed, 1));
	// The code decides both lines. A failed download shows the service's own message, lack of disk
	// space has a fixed text, and any other error shows its number in the second line.
	KR::Int32 errorCode = Manager ().GetErrorStatus ().GetErrorCode ();
	if (errorCode == PQUpdate::DownloadFailedError) {
		detailText.SetText (KR::UniString::Printf (ModuleString (StringLists::UpdateDownloadFailed, 4),
												   Manager ().GetErrorStatus ().GetErrorMessage ()));
		secondErrorText.SetText (ModuleString (StringLists::UpdateDownloadFailed, 5));
	} else if (errorCode == PQUpdate::NotEnoughDiskSpaceError) {
		detailText.SetText (ModuleString (StringLists::UpdateDownloadFailed, 6));
		// The second line stays visible in this state, so it is emptied to remove the text of an
		// earlier error.
		secondErrorText.SetText (KR::UniString ());
	} else {
		detailText.SetText (ModuleString (StringLists::UpdateDownloadFailed, 2));
		secondErrorText.SetText (
			KR::UniString::Printf (ModuleString (StringLists::UpdateDownloadFailed, 3), errorCode));
	}
}

void AboutPage::RefreshLibraryControls ()
{
	if (Manager ().LibUpdateExists ()) {
		libraryText.SetText (ModuleString (StringLists::LibraryState, 2));
		libraryIcon.SetIcon (ModuleIcon (Icons::UpdateWaiting));
		KR::UniString url = Manager ().GetUpdateUrl ();
		// The link is set only when it is not one yet or its target has changed, so repeated
		// refreshes leave it alone. Without a library update the old target may remain, as the
		// link is then hidden.
		if (!libraryLink.IsLink () || libraryLink.GetLinkTarget () != url)
			libraryLink.SetLink (url);
	} else {
		libraryText.SetText (ModuleString (StringLists::LibraryState, 1));
		libraryIcon.SetIcon (ModuleIcon (Icons::UpToDate));
	}

	State pqUpdateState = Manager ().GetPQUpdateState ();
	auto offset = libControlOffsets.find (pqUpdateState);
	// A state without an offset is logged and borrows that of ManualDownload, 160.
	if (offset == libControlOffsets.end ()) {
		KR_WARNING ("libControlOffsets.count (pqUpdateState) == 1");
		offset = libControlOffsets.find (State::ManualDownload);
	}
	// Move is relative, so only the difference to the offset already applied is used: from
	// ReadyToInstall to Downloading it is 94 - 165 = -71, and a refresh in the same state moves by
	// 0.
	short move = static_cast<short> (offset->second - appliedLibOffset);
	for (WK::Item* item : std::initializer_list<WK::Item*> {&libraryCaption, &libraryIcon, &libraryText, &libraryLink})
		item->Move (0, move);
	// Has to be recorded after each move, or the next refresh would add its offset to the present
	// one and the section would wander.
	appliedLibOffset = offset->second;
}

// Without a value the manager's update address is used. A given string is taken as it is, even an
// empty one, so "no link" and "empty link" are different requests.
void AboutPage::SetUpdateLink (std::optional<KR::UniString> link)
{
	KR::UniString target = link.has_value () ? *link : Manager ().GetUpdateUrl ();
	if (!updateLink.IsLink () || updateLink.GetLinkTarget () != target)
		updateLink.SetLink (target);
}

// Reads the latest result without a check of its own, so callers first make sure that an update
// exists. A result without a link falls back to the manager's address.
void AboutPage::SetUpdateLinkOfLatestResult ()
{
	updateLink.SetText (ModuleString (StringLists::UpdateLinks, 2));
	SetUpdateLink (Manager ().GetLatestUpdateCheckResult ()->Link);
}

// Guards the refreshes that read the latest result. When it fails they return early, and the items
// keep their previous contents.
bool AboutPage::CheckUpdateExists () const
{
	if (Manager ().PQUpdateExists ())
		return true;
	KR_WARNING ("PQUpdate::UpdateManager::GetInstance ().PQUpdateExists ()");
	return false;
}

// Needs a latest result, like SetUpdateLinkOfLatestResult. Joins the product name, the version and
// the package type with spaces.
KR::UniString AboutPage::OfferName () const
{
	const PQUpdate::UpdateCheckResult& result = *Manager ().GetLatestUpdateCheckResult ();
	return KR::UniString::Printf ("%T %T %T", ModuleString (StringLists::AboutEntry, 3), result.VersionText,
								  PQUpdateUI::GetPackageTypeString (result));
}

void AboutPage::OnDownloadProgress ()
{
	// The cast drops any fraction, so the bar and the text show the same whole number. Only these
	// two items change; a progress report does not run the full refresh.
	auto percent = static_cast<KR::Int32> (Manager ().GetDownloadProgress ());
	downloadProgressBar.SetValue (percent);
	downloadPercentText.SetText (KR::UniString::Printf ("%d%%", percent));
}

void AboutPage::OnUpdateStateChanged ()
{
	RefreshControls ();
}

void AboutPage::ButtonClicked (const WK::ButtonClickEvent& event)
{
	const WK::Button& button = event.GetSource ();
	if (button == downloadButton) {
		// The status is read at the moment of the click, so the same button stops a running
		// download and starts or resumes one that is not running.
		if (Manager ().GetDownloadStatus () == PQUpdate::CurlRunner::Status::Running)
			Manager ().StopDownload ();
		else
			Manager ().StartLatestUpdateDownload ();
	} else if (button == installButton) {
		// If confirmation is needed, the dialog takes over. Otherwise the installation starts
		// directly, and the host's view is reset only when it reports that it was aborted; other
		// results are not handled here.
		if (Manager ().NeedInstallConfirmation ())
			PQUpdateUI::InvokeInstallUpdateDialog ();
		else if (PQUpdateUI::StartUpdateInstallation (true, false) == PQUpdate::InstallationAbortedError)
			Manager ().ResetHostAppView ();
	} else if (button == checkAgainButton) {
		Manager ().CheckForUpdate (true);
	} else if (button == manualDownloadButton) {
		Manager ().StartLatestUpdateDownload ();
	}
}

void AboutPage::LinkTextActivated (const XC::LinkTextActivationEvent& event)
{
	const XC::LinkText& link = event.GetSource ();
	if (link == updateLink) {
		// In this state RefreshNotCheckedControls has given the link an empty target, so it opens
		// the help. In the other states the target is a page for the browser.
		if (Manager ().GetPQUpdateState () == State::NotChecked)
			WKShowContextHelpWithAnchor (0, 0, "PlanoraUpdates");
		else
			KRUtils::OpenWithDefaultBrowser (updateLink.GetLinkTarget ());
	} else if (link == libraryLink) {
		KRUtils::OpenWithDefaultBrowser (libraryLink.GetLinkTarget ());
	}
}

}
