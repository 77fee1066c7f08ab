/*
 * Passes each call on to the shared store, while registrations go through the owned listener set,
 * which also remembers their ids. That set removes what is left when the manager is destroyed, so
 * the store must outlive it.
 */
#include "Services/RecentProjectManager.hpp"

#include "Services/RecentProjectStore.hpp"

namespace Host {

RecentProjectManager::RecentProjectManager (RecentProjectStore& store) : store (store), listeners (store)
{
}

RecentProjectManager::~RecentProjectManager () = default;

void RecentProjectManager::EnumerateRecentProjects (KR::FunctionRef<void (const HS::RecentProject&)> callback) const
{
	store.Enumerate (callback);
}

void RecentProjectManager::RemoveRecentProject (const FL::Location& path)
{
	// The store is asked by path, not by list position.
	store.Remove (path.GetPath ());
}

void RecentProjectManager::RegisterChangeCallback (const KR::Guid& listenerId,
                                                   const std::function<void (const KR::Guid&)>& callback)
{
	listeners.Add (listenerId, callback);
}

void RecentProjectManager::UnregisterChangeCallback (const KR::Guid& listenerId)
{
	listeners.Remove (listenerId);
}

} // namespace Host
