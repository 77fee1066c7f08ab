#pragma once

#include "Model/IRecentProjectManager.hpp"

#include "Services/OwnedListeners.hpp"

#include <functional>

namespace Host {

class RecentProjectStore;

// One entry's view of the shared recent list. Listeners it registered are removed with it, so
// the store never calls into a page that is gone.
class RecentProjectManager final : public HS::IRecentProjectManager {
public:
	explicit RecentProjectManager (RecentProjectStore& store);
	~RecentProjectManager () override;
	RecentProjectManager (const RecentProjectManager&) = delete;
	RecentProjectManager& operator= (const RecentProjectManager&) = delete;

	void EnumerateRecentProjects (KR::FunctionRef<void (const HS::RecentProject&)> callback) const override;
	void RemoveRecentProject (const FL::Location& path) override;
	void RegisterChangeCallback (const KR::Guid& listenerId,
	                             const std::function<void (const KR::Guid&)>& callback) override;
	void UnregisterChangeCallback (const KR::Guid& listenerId) override;

private:
	RecentProjectStore& store;
	OwnedListeners<RecentProjectStore, std::function<void (const KR::Guid&)>> listeners;
};

} // namespace Host
