#pragma once

#include "FL/Location.hpp"
#include "KR/Guid.hpp"
#include "Model/IRecentActions.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/RecentProject.hpp"
#include "Support/Fakes/Journal.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace HS::Testing {

// What a recording recent list answers and what it was asked. Managers made over one record
// stand for one host list that several pages share.
struct RecentListRecord {
	using Availability = IRecentActions::Availability;

	std::vector<RecentProject> projects;
	std::vector<FL::Location> removed;
	std::vector<std::pair<KR::Guid, std::function<void (const KR::Guid&)>>> listeners;
	std::vector<KR::Guid> unregistered;

	// The further actions, where the manager offers them.
	std::vector<KR::UniString> pins;
	std::vector<std::pair<KR::UniString, Availability>> unavailable;
	// One line per action call: "pin /p/a.pln /p/b.pln", "show /p/a.pln", "restore /p/a.pln".
	std::vector<std::string> actionCalls;

	// Calls every registered callback with the Guid, as the host does on a change.
	void NotifyChange (const KR::Guid& changed) const
	{
		auto copy = listeners;
		for (const auto& listener : copy)
			listener.second (changed);
	}
	// The host's report of a change to every listener, each with its own Guid.
	void NotifyEveryListener () const
	{
		auto copy = listeners;
		for (const auto& [id, callback] : copy)
			callback (id);
	}
};

// A recent list that answers from its record and writes down what it is asked. It offers the
// further actions only when `offersActions` is set; with a journal it notes its listener calls and
// its destruction there.
class RecordingRecentProjectManager final : public IRecentProjectManager, public IRecentActions {
public:
	RecordingRecentProjectManager () : record (*ownRecord) {}
	explicit RecordingRecentProjectManager (Journal& journal) : record (*ownRecord), journal (&journal) {}
	explicit RecordingRecentProjectManager (RecentListRecord& shared) : ownRecord (nullptr), record (shared) {}
	~RecordingRecentProjectManager () override { Note (journal, "~RecentProjectManager"); }
	RecordingRecentProjectManager (const RecordingRecentProjectManager&) = delete;
	RecordingRecentProjectManager& operator= (const RecordingRecentProjectManager&) = delete;
	RecordingRecentProjectManager (RecordingRecentProjectManager&&) = delete;
	RecordingRecentProjectManager& operator= (RecordingRecentProjectManager&&) = delete;

	void EnumerateRecentProjects (KR::FunctionRef<void (const RecentProject&)> callback) const override
	{
		for (const RecentProject& project : record.projects)
			callback (project);
	}
	void RemoveRecentProject (const FL::Location& path) override { record.removed.push_back (path); }
	void RegisterChangeCallback (const KR::Guid& listenerId,
								 const std::function<void (const KR::Guid&)>& callback) override
	{
		Note (journal, "RegisterChangeCallback");
		record.listeners.emplace_back (listenerId, callback);
	}
	void UnregisterChangeCallback (const KR::Guid& listenerId) override
	{
		Note (journal, "UnregisterChangeCallback");
		std::erase_if (record.listeners, [&] (const auto& listener) { return listener.first == listenerId; });
		record.unregistered.push_back (listenerId);
	}
	IRecentActions* GetRecentActions () override { return offersActions ? this : nullptr; }

	void EnumeratePinnedProjects (KR::FunctionRef<void (const KR::UniString&)> callback) const override
	{
		for (const KR::UniString& pin : record.pins)
			callback (pin);
	}
	void SetProjectPinned (const FL::Location& path, bool pinned) override
	{
		record.actionCalls.push_back ((pinned ? "pin " : "unpin ") + path.GetPath ().string ());
	}
	void SetProjectsPinned (const std::vector<FL::Location>& paths, bool pinned) override
	{
		std::string call = pinned ? "pin" : "unpin";
		for (const FL::Location& path : paths)
			call += " " + path.GetPath ().string ();
		record.actionCalls.push_back (call);
	}
	void ShowInFileManager (const FL::Location& path) override
	{
		record.actionCalls.push_back ("show " + path.GetPath ().string ());
	}
	void CopyPathToClipboard (const FL::Location& path) override
	{
		record.actionCalls.push_back ("copy " + path.GetPath ().string ());
	}
	void EnumerateUnavailableProjects (KR::FunctionRef<void (const KR::UniString&, Availability)> callback) override
	{
		for (const auto& [path, availability] : record.unavailable)
			callback (path, availability);
	}
	void RestoreRecentProjects (const std::vector<FL::Location>& paths) override
	{
		for (const FL::Location& path : paths)
			record.actionCalls.push_back ("restore " + path.GetPath ().string ());
	}

private:
	std::unique_ptr<RecentListRecord> ownRecord = std::make_unique<RecentListRecord> ();

public:
	RecentListRecord& record;
	bool offersActions = false;

private:
	Journal* journal = nullptr;
};

// A recent list whose host offers the further actions.
inline std::unique_ptr<RecordingRecentProjectManager> RecentListWithActions ()
{
	auto manager = std::make_unique<RecordingRecentProjectManager> ();
	manager->offersActions = true;
	return manager;
}

}
