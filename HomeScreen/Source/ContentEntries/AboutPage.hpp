/*
 * Declares the native tab page that shows version and update status and reacts to the update
 * service. The page derives from its own observer interfaces, so button clicks, link activations
 * and update notifications arrive as calls on the page itself. The private refresh methods split
 * the redrawing by update state, while the maps and sets at the end group the page's items by the
 * condition under which they belong on screen.
 */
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

// The About entry's native page (template Dialogs::AboutPage): the version line, and a status area that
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
	// The state comes in by non-const reference, so the call may change it; code that uses the
	// state afterwards must work with the value it then has.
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
	// An empty optional stands apart from an empty string, so a caller can pass "no link" without
	// inventing a special text.
	void SetUpdateLink (std::optional<KR::UniString> link);
	void SetUpdateLinkOfLatestResult ();
	// The handlers of states 3 to 8 need the offered update; false (reported) without one.
	bool CheckUpdateExists () const;
	KR::UniString OfferName () const;

	WK::LeftText versionText;
	WK::IconItem stateIcon;
	WK::LeftText stateTitle;
	WK::LeftText descriptionText;
	WK::LeftText detailText;
	XC::LinkText updateLink;
	WK::LeftText downloadText;
	WK::RightText downloadPercentText;
	WK::ProgressBar downloadProgressBar;
	WK::Button downloadButton;
	WK::Button installButton;
	WK::LeftText installNoteText;
	WK::LeftText secondErrorText;
	WK::Button checkAgainButton;
	WK::LeftText manualUpdateCaption;
	WK::LeftText manualUpdateText;
	WK::LeftText manualSizeCaption;
	WK::LeftText manualSizeText;
	WK::Button manualDownloadButton;
	WK::LeftText manualNoteText;
	WK::LeftText libraryCaption;
	WK::IconItem libraryIcon;
	WK::LeftText libraryText;
	XC::LinkText libraryLink;

	// There is no initialiser here, so the constructor has to give it a value before the first
	// read.
	short appliedLibOffset;
	// The sets hold plain pointers and own nothing. The containers are declared after the items,
	// so they are destroyed first and never outlive the page's own controls.
	std::map<LatestPQUpdateState, std::set<WK::Item*>> pqUpdateStateDependentControls;
	std::map<bool, std::set<WK::Item*>> libUpdateDependentControls;
	std::set<WK::Item*> alwaysVisibleControls;
	std::map<LatestPQUpdateState, short> libControlOffsets;
};

}
