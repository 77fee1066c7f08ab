/*
 * Answers the Recent page's calls by passing them to the store, translating between the page's
 * types and file paths. Each method that changes the list first makes the change and then calls
 * ThrowUnlessStored, so a failed save reaches the page as an exception. The desktop pointer is
 * optional: without it GetRecentActions offers nothing, and the file manager and clipboard calls
 * do nothing.
 */
#include "Recent/RecentProjectManager.hpp"

#include "Recent/RecentProjectStore.hpp"

#include <stdexcept>

namespace Host {

namespace {

// The page shows a change as done once its call resolves: one that was not stored rejects it.
void ThrowUnlessStored (const RecentProjectStore& store)
{
	// This is the status the store holds now, so call this right after the change it should judge.
	const KR::ErrorStatus& status = store.GetChangeStatus ();
	if (!status.IsOK ())
		throw std::runtime_error ("The recent projects list could not be saved: " +
								  status.GetErrorMessage ().ToUtf8 ());
}

}

RecentProjectManager::RecentProjectManager (RecentProjectStore& store, const RecentActionsDesktop* desktop) :
	store (store), desktop (desktop), listeners (store)
{
}

RecentProjectManager::~RecentProjectManager () = default;

void RecentProjectManager::EnumerateRecentProjects (KR::FunctionRef<void (const HS::RecentProject&)> callback) const
{
	// Answers older than a few seconds are refreshed; the page hears when they differ.
	store.CheckAvailability ();
	store.Enumerate (callback);
}

void RecentProjectManager::RemoveRecentProject (const FL::Location& path)
{
	store.Remove (path.GetPath ());
	ThrowUnlessStored (store);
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

HS::IRecentActions* RecentProjectManager::GetRecentActions ()
{
	// This object implements the actions itself, so the caller gets a pointer it must not delete.
	return desktop != nullptr ? this : nullptr;
}

void RecentProjectManager::EnumeratePinnedProjects (KR::FunctionRef<void (const KR::UniString&)> callback) const
{
	for (const auto& pin : store.GetPins ())
		callback (KR::UniString (pin.string ()));
}

void RecentProjectManager::SetProjectPinned (const FL::Location& path, bool pinned)
{
	store.SetPinned (path.GetPath (), pinned);
	ThrowUnlessStored (store);
}

void RecentProjectManager::SetProjectsPinned (const std::vector<FL::Location>& paths, bool pinned)
{
	std::vector<std::filesystem::path> files;
	files.reserve (paths.size ());
	for (const FL::Location& path : paths)
		files.push_back (path.GetPath ());
	// One call for the whole batch, so the single check below answers for all the paths.
	store.SetPinned (files, pinned);
	ThrowUnlessStored (store);
}

void RecentProjectManager::ShowInFileManager (const FL::Location& path)
{
	// Only projects of the list: the page cannot make the host open any folder it names.
	if (desktop != nullptr && desktop->showInFileManager && store.Contains (path.GetPath ()))
		desktop->showInFileManager (RecentList::Normalized (path.GetPath ()));
}

void RecentProjectManager::CopyPathToClipboard (const FL::Location& path)
{
	// Guarded like ShowInFileManager: the handler must be set and the project listed. The text
	// copied is the normalized path, which can differ from the one passed in.
	if (desktop != nullptr && desktop->copyText && store.Contains (path.GetPath ()))
		desktop->copyText (RecentList::Normalized (path.GetPath ()).string ());
}

void RecentProjectManager::EnumerateUnavailableProjects (
	KR::FunctionRef<void (const KR::UniString& path, Availability availability)> callback)
{
	store.CheckAvailability ();
	const auto& answers = store.GetAvailability ();
	for (const auto& entry : store.GetEntries ()) {
		auto found = answers.find (entry.path);
		// An entry that has no answer yet is left out, so the page is not told that a project is
		// gone before its file was looked at.
		if (found == answers.end () || found->second.state == FileProbe::State::Present)
			continue;
		// Any state other than Present and Missing is reported as Unreachable.
		callback (KR::UniString (entry.path.string ()),
				  found->second.state == FileProbe::State::Missing ? Availability::Missing : Availability::Unreachable);
	}
}

void RecentProjectManager::RestoreRecentProjects (const std::vector<FL::Location>& paths)
{
	std::vector<std::filesystem::path> files;
	files.reserve (paths.size ());
	for (const auto& path : paths)
		files.push_back (path.GetPath ());
	store.Restore (files);
	ThrowUnlessStored (store);
}

}
