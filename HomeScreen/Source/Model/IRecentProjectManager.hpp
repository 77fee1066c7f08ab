#pragma once

#include "FL/Location.hpp"
#include "HomeScreenExport.hpp"
#include "KR/FunctionRef.hpp"
#include "KR/Guid.hpp"
#include "Model/RecentProject.hpp"

#include <functional>

namespace HS {

class IRecentActions;

// The host's list of recently used projects.
class HS_EXPORT IRecentProjectManager {
public:
	IRecentProjectManager () = default;
	IRecentProjectManager (const IRecentProjectManager&) = default;
	IRecentProjectManager& operator= (const IRecentProjectManager&) = default;
	virtual ~IRecentProjectManager ();

	// Calls back once per project, in list order, before it returns; a record is valid only during its call.
	virtual void EnumerateRecentProjects (KR::FunctionRef<void (const RecentProject&)> callback) const = 0;
	virtual void RemoveRecentProject (const FL::Location& path) = 0;
	// The host calls the callback on the user-interface thread with a Guid whenever the list changes.
	virtual void RegisterChangeCallback (const KR::Guid& listenerId,
										 const std::function<void (const KR::Guid&)>& callback) = 0;
	// After it returns the callback of that listener is never called again.
	virtual void UnregisterChangeCallback (const KR::Guid& listenerId) = 0;
	// The further actions this host offers on its list, or none (the default); owned by the manager.
	virtual IRecentActions* GetRecentActions ();
};

}
