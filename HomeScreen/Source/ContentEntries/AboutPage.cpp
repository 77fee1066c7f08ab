#include "ContentEntries/AboutPage.hpp"

#include "KR/Assert.hpp"
#include "ModuleResources.hpp"
#include "KR/TimeString.hpp"
#include "KRUtils/Browser.hpp"
#include "KRUtils/ProductVersionInfo.hpp"
#include "PQUpdate/CachedUpdateCheckResult.hpp"
#include "PQUpdate/ErrorCodes.hpp"
#include "PQUpdate/PackageType.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"
#include "PQUpdateUI/UpdateDialogs.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "WK/ContextHelp.hpp"
#include "ResourceIds.hpp"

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

bool Contains (const std::set<WK::Item*>& items, const WK::Item& item)
{
	return std::any_of (items.begin (), items.end (), [&] (const WK::Item* candidate) { return *candidate == item; });
}

KR::UniString VersionLine ()
{
	KRUtils::ProductVersionInfo info;
	return KR::UniString::Printf ("%T %T.%T.%T (%d) %T %T (%T)", ModuleString (31000, 3), info.GetShortVersionString (),
								  info.GetUpdateVersionString (), info.GetHotfixVersionString (), info.GetBuildNum (),
								  info.GetKRLanguageCode (), info.GetKRProductType (), info.GetCpuArchitecture ());
}

}

AboutPage::AboutPage (const WK::TabControl& tabControl, short tabItem) :
	WK::TabPage (tabControl, tabItem, UI::HomeScreenDialogDecorator::GetLibResModule (), aboutPageTemplateId,
				 UI::HomeScreenDialogDecorator::GetLibResModule ()),
	versionText (*this, 3),
	stateIcon (*this, 5),
	stateTitle (*this, 6),
	descriptionText (*this, 7),
	detailText (*this, 8),
	updateLink (*this, 9),
	downloadText (*this, 11),
	downloadPercentText (*this, 12),
	downloadProgressBar (*this, 13),
	downloadButton (*this, 14),
	installButton (*this, 15),
	installNoteText (*this, 17),
	secondErrorText (*this, 10),
	checkAgainButton (*this, 16),
	manualUpdateCaption (*this, 18),
	manualUpdateText (*this, 19),
	manualSizeCaption (*this, 20),
	manualSizeText (*this, 21),
	manualDownloadButton (*this, 22),
	manualNoteText (*this, 23),
	libraryCaption (*this, 24),
	libraryIcon (*this, 25),
	libraryText (*this, 26),
	libraryLink (*this, 27),
	appliedLibOffset (0)
{
	AttachToAllItems (*this);
	Attach (static_cast<WK::PanelObserver&> (*this));
	Manager ().Attach (*this);
	versionText.SetText (VersionLine ());
	FillTables ();
	RefreshControls ();
}

AboutPage::~AboutPage () = default;

void AboutPage::FillTables ()
{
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
	alwaysVisibleControls = {&versionText, &stateIcon, &stateTitle};
	if (librarySection)
		alwaysVisibleControls.insert ({&libraryCaption, &libraryIcon, &libraryText});
	libUpdateDependentControls[false] = {};
	libUpdateDependentControls[true] = librarySection ? std::set<WK::Item*> {&libraryLink} : std::set<WK::Item*> {};

	libControlOffsets = {
		{State::UpToDate, 0},
		{State::CachedResult, 0},
		{State::NotChecked, 0},
		{State::ReadyToInstall, 165},
		{State::Downloading, 94},
		{State::DownloadPaused, 94},
		{State::ManualDownload, 160},
		{State::DownloadInProgressElsewhere, 8},
		{State::DownloadFailed, 94},
	};
}

void AboutPage::RefreshControls ()
{
	State state = Manager ().GetPQUpdateState ();
	RefreshControlVisibility (state);
	switch (state) {
		case State::UpToDate:
			RefreshUpToDateControls ();
			break;
		case State::CachedResult:
			RefreshCachedResultControls ();
			break;
		case State::ReadyToInstall:
			RefreshInstallReadyControls ();
			break;
		case State::Downloading:
		case State::DownloadPaused:
			RefreshDownloadControls ();
			break;
		case State::ManualDownload:
			RefreshManualDownloadControls ();
			break;
		case State::DownloadInProgressElsewhere:
			RefreshDownloadAlreadyInProgressControls ();
			break;
		case State::DownloadFailed:
			RefreshDownloadFailedControls ();
			break;
		case State::NotChecked:
		default:
			RefreshNotCheckedControls ();
			break;
	}
	RefreshLibraryControls ();
	RedrawItems ();
}

void AboutPage::RefreshControlVisibility (LatestPQUpdateState& state)
{
	if (pqUpdateStateDependentControls.count (state) != 1) {
		KR_WARNING ("pqUpdateStateDependentControls.count (state) == 1");
		state = State::NotChecked;
	}
	bool lib = Manager ().LibUpdateExists ();
	const std::set<WK::Item*>& stateControls = pqUpdateStateDependentControls[state];
	const std::set<WK::Item*>& libControls = libUpdateDependentControls[lib];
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
	stateIcon.SetIcon (ModuleIcon (32006));
	stateTitle.SetText (ModuleString (31106, 1));
	descriptionText.SetText (ModuleString (31106, 2));
}

void AboutPage::RefreshCachedResultControls ()
{
	const auto* cachedResult =
		dynamic_cast<const PQUpdate::CachedUpdateCheckResult*> (Manager ().GetLatestUpdateCheckResult ().get ());
	if (cachedResult == nullptr) {
		KR_WARNING ("cachedResult != nullptr");
		return;
	}
	KR::UniString checkTime = TMGetTimeString (cachedResult->CheckTime, 0);
	bool checkFailed = cachedResult->Flag;
	stateIcon.SetIcon (ModuleIcon (32006));
	stateTitle.SetText (ModuleString (31108, checkFailed ? 3 : 1));
	descriptionText.SetText (KR::UniString::Printf (ModuleString (31108, checkFailed ? 4 : 2), checkTime));
}

void AboutPage::RefreshNotCheckedControls ()
{
	stateIcon.SetIcon (ModuleIcon (32006));
	stateTitle.SetText (ModuleString (31100, 1));
	descriptionText.SetText (ModuleString (31100, 2));
	updateLink.SetText (ModuleString (31120, 1));
	// An empty target: this link opens the context help, not a page.
	SetUpdateLink (KR::UniString ());
}

void AboutPage::RefreshInstallReadyControls ()
{
	if (!CheckUpdateExists ())
		return;
	const PQUpdate::UpdateCheckResult& result = *Manager ().GetLatestUpdateCheckResult ();
	PQUpdate::PackageType type = PQUpdate::GetPackageType (result);
	stateIcon.SetIcon (ModuleIcon (32006));
	stateTitle.SetText (KR::UniString::Printf (ModuleString (31104, 1), OfferName ()));
	if (dynamic_cast<const PQUpdate::CachedUpdateCheckResult*> (&result) != nullptr)
		detailText.SetText (ModuleString (31104, 5));
	else
		detailText.SetText (ModuleString (31104, type == PQUpdate::PackageType::Hotfix ? 3 : 2));
	SetUpdateLinkOfLatestResult ();
	KR::UniString note = result.Note.value_or (KR::UniString ());
	if (type == PQUpdate::PackageType::UpdateWithLibraries)
		note = note.IsEmpty () ? ModuleString (31104, 4) : note + " " + ModuleString (31104, 4);
	installNoteText.SetText (note);
}

void AboutPage::RefreshDownloadControls ()
{
	if (!CheckUpdateExists ())
		return;
	if (Manager ().GetDownloadStatus () == PQUpdate::CurlRunner::Status::Running) {
		stateIcon.SetIcon (ModuleIcon (32017));
		stateTitle.SetText (ModuleString (31101, 1));
		detailText.SetText (ModuleString (31101, 2));
		downloadText.SetText (KR::UniString::Printf (ModuleString (31101, 3), OfferName ()));
		downloadButton.SetText (ModuleString (31101, 4));
	} else {
		stateIcon.SetIcon (ModuleIcon (32020));
		stateTitle.SetText (KR::UniString::Printf (ModuleString (31102, 1), OfferName ()));
		detailText.SetText (ModuleString (31102, 2));
		downloadText.SetText (ModuleString (31102, 3));
		downloadButton.SetText (ModuleString (31102, 4));
	}
	SetUpdateLinkOfLatestResult ();
}

void AboutPage::RefreshManualDownloadControls ()
{
	if (!CheckUpdateExists ())
		return;
	const PQUpdate::UpdateCheckResult& result = *Manager ().GetLatestUpdateCheckResult ();
	stateIcon.SetIcon (ModuleIcon (32018));
	stateTitle.SetText (KR::UniString::Printf (ModuleString (31105, 1), OfferName ()));
	switch (PQUpdate::GetPackageType (result)) {
		case PQUpdate::PackageType::Hotfix:
			detailText.SetText (ModuleString (31105, 4));
			break;
		case PQUpdate::PackageType::Update:
			detailText.SetText (ModuleString (31105, 3));
			break;
		case PQUpdate::PackageType::UpdateWithLibraries:
			detailText.SetText (ModuleString (31105, 2));
			break;
		default:
			KR_WARNING ("Not implemented PQUpdate::PackageType!");
			detailText.SetText (ModuleString (31105, 3));
			break;
	}
	SetUpdateLinkOfLatestResult ();
	manualUpdateText.SetText (result.DetailText);
	manualSizeText.SetText (KR::UniString::Printf ("%d %T", result.QuantityValue, result.QuantityUnit));
}

void AboutPage::RefreshDownloadAlreadyInProgressControls ()
{
	if (!CheckUpdateExists ())
		return;
	stateIcon.SetIcon (ModuleIcon (32017));
	stateTitle.SetText (ModuleString (31101, 1));
	detailText.SetText (ModuleString (31101, 2));
	SetUpdateLinkOfLatestResult ();
}

void AboutPage::RefreshDownloadFailedControls ()
{
	if (!CheckUpdateExists ())
		return;
	stateIcon.SetIcon (ModuleIcon (32019));
	stateTitle.SetText (ModuleString (31103, 1));
	KR::Int32 errorCode = Manager ().GetErrorStatus ().GetErrorCode ();
	if (errorCode == PQUpdate::DownloadFailedError) {
		detailText.SetText (KR::UniString::Printf (ModuleString (31103, 4), Manager ().GetErrorStatus ().GetErrorMessage ()));
		secondErrorText.SetText (ModuleString (31103, 5));
	} else if (errorCode == PQUpdate::NotEnoughDiskSpaceError) {
		detailText.SetText (ModuleString (31103, 6));
		secondErrorText.SetText (KR::UniString ());
	} else {
		detailText.SetText (ModuleString (31103, 2));
		secondErrorText.SetText (KR::UniString::Printf (ModuleString (31103, 3), errorCode));
	}
}

void AboutPage::RefreshLibraryControls ()
{
	if (Manager ().LibUpdateExists ()) {
		libraryText.SetText (ModuleString (31107, 2));
		libraryIcon.SetIcon (ModuleIcon (32020));
		KR::UniString url = Manager ().GetUpdateUrl ();
		if (!libraryLink.IsLink () || libraryLink.GetLinkTarget () != url)
			libraryLink.SetLink (url);
	} else {
		libraryText.SetText (ModuleString (31107, 1));
		libraryIcon.SetIcon (ModuleIcon (32021));
	}

	State pqUpdateState = Manager ().GetPQUpdateState ();
	auto offset = libControlOffsets.find (pqUpdateState);
	if (offset == libControlOffsets.end ()) {
		KR_WARNING ("libControlOffsets.count (pqUpdateState) == 1");
		offset = libControlOffsets.find (State::ManualDownload);
	}
	short move = static_cast<short> (offset->second - appliedLibOffset);
	for (WK::Item* item : std::initializer_list<WK::Item*> {&libraryCaption, &libraryIcon, &libraryText, &libraryLink})
		item->Move (0, move);
	appliedLibOffset = offset->second;
}

void AboutPage::SetUpdateLink (std::optional<KR::UniString> link)
{
	KR::UniString target = link.has_value () ? *link : Manager ().GetUpdateUrl ();
	if (!updateLink.IsLink () || updateLink.GetLinkTarget () != target)
		updateLink.SetLink (target);
}

void AboutPage::SetUpdateLinkOfLatestResult ()
{
	updateLink.SetText (ModuleString (31120, 2));
	SetUpdateLink (Manager ().GetLatestUpdateCheckResult ()->Link);
}

bool AboutPage::CheckUpdateExists () const
{
	if (Manager ().PQUpdateExists ())
		return true;
	KR_WARNING ("PQUpdate::UpdateManager::GetInstance ().PQUpdateExists ()");
	return false;
}

KR::UniString AboutPage::OfferName () const
{
	const PQUpdate::UpdateCheckResult& result = *Manager ().GetLatestUpdateCheckResult ();
	return KR::UniString::Printf ("%T %T %T", ModuleString (31000, 3), result.VersionText,
								  PQUpdateUI::GetPackageTypeString (result));
}

void AboutPage::OnDownloadProgress ()
{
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
		if (Manager ().GetDownloadStatus () == PQUpdate::CurlRunner::Status::Running)
			Manager ().StopDownload ();
		else
			Manager ().StartLatestUpdateDownload ();
	} else if (button == installButton) {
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
		if (Manager ().GetPQUpdateState () == State::NotChecked)
			WKShowContextHelpWithAnchor (0, 0, "PlanoraUpdates");
		else
			KRUtils::OpenWithDefaultBrowser (updateLink.GetLinkTarget ());
	} else if (link == libraryLink) {
		KRUtils::OpenWithDefaultBrowser (libraryLink.GetLinkTarget ());
	}
}

}
