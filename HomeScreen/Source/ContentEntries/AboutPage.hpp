#pragma once

#include "KR/UniString.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "PQUpdate/UpdateManagerObserver.hpp"
#include "WK/Button.hpp"
#include "WK/ButtonItemObserver.hpp"
#include "WK/CompoundItemObserver.hpp"
#include "WK/IconItem.hpp"
#include "WK/LeftText.hpp"
#include "WK/PanelObserver.hpp"
#include "WK/ProgressBar.hpp"
#include "WK/RightText.hpp"
#include "WK/TabPage.hpp"
#include "XC/LinkText.hpp"
#include "XC/LinkTextObserver.hpp"

#include <map>
#include <optional>
#include <set>

namespace HS {

// The About entry's native page (template 30002): the version line, and a status area that
// mirrors the update service, rebuilt from the service's state on every notification.
// Internal to the module; only AboutEntry::CreateContent makes one.
class AboutPage final : public WK::TabPage,
						public WK::PanelObserver,
						public WK::CompoundItemObserver,
						public WK::ButtonItemObserver,
						public XC::LinkTextObserver,
						public PQUpdate::UpdateManagerObserver {
public:
	using LatestPQUpdateState = PQUpdate::UpdateManager::LatestPQUpdateState;

	AboutPage (const WK::TabControl& tabControl, short tabItem);
	~AboutPage () override;

	void ButtonClicked (const WK::ButtonClickEvent& event) override;
	void LinkTextActivated (const XC::LinkTextActivationEvent& event) override;
	void OnDownloadProgress () override;
	void OnUpdateStateChanged () override;

private:
	void FillTables ();
	void RefreshControls ();
	void RefreshControlVisibility (LatestPQUpdateState& state);
	void RefreshUpToDateControls ();
	void RefreshCachedResultControls ();
	void RefreshNotCheckedControls ();
	void RefreshInstallReadyControls ();
	void RefreshDownloadControls ();
	void RefreshManualDownloadControls ();
	void RefreshDownloadAlreadyInProgressControls ();
	void RefreshDownloadFailedControls ();
	void RefreshLibraryControls ();
	void SetUpdateLink (std::optional<KR::UniString> link);
	void SetUpdateLinkOfLatestResult ();
	// The handlers of states 3 to 8 need the offered update; false (reported) without one.
	bool CheckUpdateExists () const;
	KR::UniString OfferName () const;

	WK::LeftText versionText;            // 3
	WK::IconItem stateIcon;              // 5
	WK::LeftText stateTitle;             // 6
	WK::LeftText descriptionText;        // 7
	WK::LeftText detailText;             // 8
	XC::LinkText updateLink;             // 9
	WK::LeftText downloadText;           // 11
	WK::RightText downloadPercentText;   // 12
	WK::ProgressBar downloadProgressBar; // 13
	WK::Button downloadButton;           // 14
	WK::Button installButton;            // 15
	WK::LeftText installNoteText;        // 17
	WK::LeftText secondErrorText;        // 10
	WK::Button checkAgainButton;         // 16
	WK::LeftText manualUpdateCaption;    // 18
	WK::LeftText manualUpdateText;       // 19
	WK::LeftText manualSizeCaption;      // 20
	WK::LeftText manualSizeText;         // 21
	WK::Button manualDownloadButton;     // 22
	WK::LeftText manualNoteText;         // 23
	WK::LeftText libraryCaption;         // 24
	WK::IconItem libraryIcon;            // 25
	WK::LeftText libraryText;            // 26
	XC::LinkText libraryLink;            // 27

	short appliedLibOffset;
	std::map<LatestPQUpdateState, std::set<WK::Item*>> pqUpdateStateDependentControls;
	std::map<bool, std::set<WK::Item*>> libUpdateDependentControls;
	std::set<WK::Item*> alwaysVisibleControls;
	std::map<LatestPQUpdateState, short> libControlOffsets;
};

}
