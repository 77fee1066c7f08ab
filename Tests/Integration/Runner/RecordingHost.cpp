#include "Runner/RecordingHost.hpp"

#include "FL/Location.hpp"

#include <algorithm>

namespace HS::Integration {

namespace {

// The path is read from the record at each call, so a changed specFolder shows in the next answer.
class SpecFolderGetter final : public ISpecFolderGetter {
public:
	explicit SpecFolderGetter (HostRecord& record) : record (record) {}
	FL::Location GetSpecFolder () const override { return FL::Location (record.specFolder); }

private:
	HostRecord& record;
};

// Keeps the names of the calls in the order they came. The files given to OpenExistingProjects are
// not recorded.
class ProjectOperations final : public IProjectOperations {
public:
	explicit ProjectOperations (HostRecord& record) : record (record) {}
	void NewProject () override { record.projectCalls.push_back ("NewProject"); }
	void BrowseProject () override { record.projectCalls.push_back ("BrowseProject"); }
	void JoinSyncoraProject () override { record.projectCalls.push_back ("JoinSyncoraProject"); }
	void OpenExistingProjects (const std::vector<ProjectFile>&) override
	{
		record.projectCalls.push_back ("OpenExistingProjects");
	}

private:
	HostRecord& record;
};

// Serves the recent list from the record and keeps the listeners there too, so they can be
// notified without access to this object.
class RecentProjectManager final : public IRecentProjectManager {
public:
	explicit RecentProjectManager (HostRecord& record) : record (record) {}
	void EnumerateRecentProjects (KR::FunctionRef<void (const RecentProject&)> callback) const override
	{
		// The record is held by reference, so this const method can still count in it.
		++record.recentEnumerations;
		// Walks the record's own vector, so the callback must not add or remove recent projects
		// during the pass.
		for (const RecentProject& project : record.recentProjects)
			callback (project);
	}
	void RemoveRecentProject (const FL::Location&) override {}
	void RegisterChangeCallback (const KR::Guid& listenerId,
								 const std::function<void (const KR::Guid&)>& callback) override
	{
		// Ids are not checked for duplicates: one id registered twice is called twice, and a
		// single UnregisterChangeCallback removes both entries.
		record.recentListeners.emplace_back (listenerId, callback);
	}
	void UnregisterChangeCallback (const KR::Guid& listenerId) override
	{
		std::erase_if (record.recentListeners, [&] (const auto& listener) { return listener.first == listenerId; });
	}

private:
	HostRecord& record;
};

// The options live in this object and not in the record, so each new strategy starts with both
// off.
class OpeningStrategy final : public IRecentProjectOpeningStrategy {
public:
	bool GetOption (ProjectOpeningOption option) const override
	{
		// Legacy has its own flag; whatever other option is asked for shares the archive flag.
		return option == ProjectOpeningOption::Legacy ? legacy : archive;
	}
	// The conditional picks the flag itself, not a copy: SetOption (Legacy, true) sets legacy and
	// leaves archive as it was.
	void SetOption (ProjectOpeningOption option, bool enabled) override
	{
		(option == ProjectOpeningOption::Legacy ? legacy : archive) = enabled;
	}

private:
	bool legacy = false;
	bool archive = false;
};

// Behaves as a host without samples: enumeration never calls back, and status callbacks are
// dropped, so no progress is reported. Downloads and openings go to the same projectCalls list as
// those of ProjectOperations, which keeps the order across both services.
class SampleProjectManager final : public ISampleProjectManager {
public:
	explicit SampleProjectManager (HostRecord& record) : record (record) {}
	void RefreshSampleProjects () override {}
	void EnumerateSampleProjects (KR::FunctionRef<void (const SampleProject&)>) const override {}
	void RemoveSampleProject (const KR::UniString&) override {}
	void DownloadSampleProject (const KR::UniString&, const KR::UniString&, const KR::UniString&,
								const KR::UniString&) override
	{
		record.projectCalls.push_back ("DownloadSampleProject");
	}
	void CancelDownload (const KR::UniString&) override {}
	void OpenSampleProject (const KR::UniString&) override { record.projectCalls.push_back ("OpenSampleProject"); }
	void RegisterStatusCallback (const KR::Guid&, const std::function<void (const StatusUpdate&)>&) override {}
	void UnregisterStatusCallback (const KR::Guid&) override {}

private:
	HostRecord& record;
};

// Answers true throughout, whichever accordion is asked about.
class ProductDescriptor final : public IProductDescriptor {
public:
	bool IsNewProjectButtonVisible () const override { return true; }
	bool IsOpenProjectButtonVisible () const override { return true; }
	bool IsSidePanelVisible () const override { return true; }
	bool IsAccordionVisible (Accordion) const override { return true; }
};

// Stays logged out: Login changes nothing, so IsLoggedIn remains false and there is no user name.
class LoginOperations final : public ILoginOperations {
public:
	bool IsLoggedIn () const override { return false; }
	void Login () override {}
	void OnLoginMenuCommand2 () override {}
	void OnLoginMenuCommand1 () override {}
	std::optional<KR::UniString> GetUserName () const override { return std::nullopt; }
};

// An entry is the event's name, followed by its text for the first three methods: selecting
// "learn" gives "PageSelected learn". The other methods drop their arguments.
class LogWriter final : public ILogWriter {
public:
	explicit LogWriter (HostRecord& record) : record (record) {}
	void LogStartPage (const KR::UniString& usageId) override { Add ("StartPage " + usageId.ToUtf8 ()); }
	void LogPageSelected (const KR::UniString& usageId) override { Add ("PageSelected " + usageId.ToUtf8 ()); }
	void LogProjectAction (const KR::UniString& action) override { Add ("ProjectAction " + action.ToUtf8 ()); }
	void LogSampleProjectDownload (int, const KR::UniString&) override { Add ("SampleProjectDownload"); }
	void LogOpenOnlineCourse (int, const KR::UniString&) override { Add ("OpenOnlineCourse"); }
	void LogOpenNews (int, const KR::UniString&, int) override { Add ("OpenNews"); }
	void LogDiscoverMoreSampleProjects () override { Add ("DiscoverMoreSampleProjects"); }
	void LogDiscoverMoreOnlineCourses () override { Add ("DiscoverMoreOnlineCourses"); }
	void LogOpenSupportCenter () override { Add ("OpenSupportCenter"); }
	void LogOpenCommunity () override { Add ("OpenCommunity"); }

private:
	void Add (std::string entry) { record.logEntries.push_back (std::move (entry)); }
	HostRecord& record;
};

}

void HostRecord::NotifyRecentListChanged ()
{
	// Walks a copy, because a callback may register or unregister and so change the vector. A
	// listener removed during the round is therefore still called in it.
	auto listeners = recentListeners;
	for (const auto& [id, callback] : listeners)
		callback (id);
}

// The service keeps a reference to the record, as do the others made from one, so the record must
// outlive them.
std::unique_ptr<ISpecFolderGetter> MakeSpecFolderGetter (HostRecord& record)
{
	return std::make_unique<SpecFolderGetter> (record);
}

std::unique_ptr<IProjectOperations> MakeProjectOperations (HostRecord& record)
{
	return std::make_unique<ProjectOperations> (record);
}

std::unique_ptr<IRecentProjectManager> MakeRecentProjectManager (HostRecord& record)
{
	return std::make_unique<RecentProjectManager> (record);
}

std::unique_ptr<IRecentProjectOpeningStrategy> MakeOpeningStrategy ()
{
	return std::make_unique<OpeningStrategy> ();
}

std::unique_ptr<ISampleProjectManager> MakeSampleProjectManager (HostRecord& record)
{
	return std::make_unique<SampleProjectManager> (record);
}

std::unique_ptr<IProductDescriptor> MakeProductDescriptor ()
{
	return std::make_unique<ProductDescriptor> ();
}

std::unique_ptr<ILoginOperations> MakeLoginOperations ()
{
	return std::make_unique<LoginOperations> ();
}

std::unique_ptr<ILogWriter> MakeLogWriter (HostRecord& record)
{
	return std::make_unique<LogWriter> (record);
}

}
