#pragma once

#include "FL/Location.hpp"
#include "HomeScreenExport.hpp"
#include "KR/FunctionRef.hpp"
#include "KR/UniString.hpp"

#include <vector>

namespace HS {

// What a host may offer beyond the recent list itself: pins, the file manager, the clipboard,
// availability checks that never block the caller, and taking back a removal. A host that offers
// none of it returns no actions from its recent project manager and the page shows none of it.
class HS_EXPORT IRecentActions {
public:
	// How a project's file answered the host's last check.
	enum class Availability {
		Missing,
		Unreachable
	};

	IRecentActions () = default;
	IRecentActions (const IRecentActions&) = default;
	IRecentActions& operator= (const IRecentActions&) = default;
	virtual ~IRecentActions ();

	// The pinned projects' paths, first pinned first.
	virtual void EnumeratePinnedProjects (KR::FunctionRef<void (const KR::UniString&)> callback) const = 0;
	// Pinning appends the project to the pins; unpinning drops it. Unknown paths are ignored.
	virtual void SetProjectPinned (const FL::Location& path, bool pinned) = 0;
	// The same for a selection, as one change of the list: its listeners hear of it once.
	virtual void SetProjectsPinned (const std::vector<FL::Location>& paths, bool pinned) = 0;

	// Opens the folder of the project with the file selected, or the folder alone.
	virtual void ShowInFileManager (const FL::Location& path) = 0;
	virtual void CopyPathToClipboard (const FL::Location& path) = 0;

	// Projects whose file was not found or did not answer at the last check, in list order. Starts
	// a new check when the last one is out of date and returns at once; the host reports a change of
	// the list when the new answers differ.
	virtual void EnumerateUnavailableProjects (
		KR::FunctionRef<void (const KR::UniString& path, Availability availability)> callback) = 0;

	// Puts removed projects back where they were, with everything they had (pins included).
	// Paths the host did not remove, or no longer remembers, are ignored.
	virtual void RestoreRecentProjects (const std::vector<FL::Location>& paths) = 0;
};

}
