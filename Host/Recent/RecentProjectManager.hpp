#pragma once

#include "Model/IRecentActions.hpp"
#include "Model/IRecentProjectManager.hpp"

#include "Services/OwnedListeners.hpp"

#include <filesystem>
#include <functional>
#include <string>

namespace Host {

class RecentProjectStore;

// What the desktop does for the recent actions.
struct RecentActionsDesktop {
	std::function<void (const std::filesystem::path& file)> showInFileManager;
	std::function<void (const std::string& text)> copyText;
};

// One entry's view of the shared recent list. Listeners it registered are removed with it, so
// the store never calls into a page that is gone. Given the desktop's part it also offers the
// recent actions: pins, the file manager, the clipboard, availability and undoing removals.
class RecentProjectManager final : public HS::IRecentProjectManager, public HS::IRecentActions {
public:
	// `desktop` (when given) must outlive the manager.
	explicit RecentProjectManager (RecentProjectStore& store, const RecentActionsDesktop* desktop = nullptr);
	~RecentProjectManager () override;
	RecentProjectManager (const RecentProjectManager&) = delete;
	RecentProjectManager& operator= (const RecentProjectManager&) = delete;

	void EnumerateRecentProjects (KR::FunctionRef<void (const HS::RecentProject&)> callback) const override;
	void RemoveRecentProject (const FL::Location& path) override;
	void RegisterChangeCallback (const KR::Guid& listenerId,
								 const std::function<void (const KR::Guid&)>& callback) override;
	void UnregisterChangeCallback (const KR::Guid& listenerId) override;
	HS::IRecentActions* GetRecentActions () override;

	void EnumeratePinnedProjects (KR::FunctionRef<void (const KR::UniString&)> callback) const override;
	void SetProjectPinned (const FL::Location& path, bool pinned) override;
	void SetProjectsPinned (const std::vector<FL::Location>& paths, bool pinned) override;
	void ShowInFileManager (const FL::Location& path) override;
	void CopyPathToClipboard (const FL::Location& path) override;
	void EnumerateUnavailableProjects (
		KR::FunctionRef<void (const KR::UniString& path, Availability availability)> callback) override;
	void RestoreRecentProjects (const std::vector<FL::Location>& paths) override;

private:
	RecentProjectStore& store;
	const RecentActionsDesktop* desktop;
	OwnedListeners<RecentProjectStore, std::function<void (const KR::Guid&)>> listeners;
};

}
