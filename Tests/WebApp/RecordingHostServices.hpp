/*
 * Stands in for the host behind the extensions: the calls are stored in public containers, and
 * tests read these afterwards or fill some of them beforehand to set the answers. Nothing here
 * acts on a call, so removing, downloading or setting something does not change what a later query
 * returns. Two of the classes also keep listeners and can call them on request, which lets a test
 * play the part of the host when something changes. Recorded calls pile up until the test clears
 * them.
 */
#pragma once

// Recording fakes of the host services the extensions call.
#include "KR/Guid.hpp"
#include "Model/IContentNavigator.hpp"
#include "Model/ILogWriter.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/RecentProject.hpp"
#include "Model/SampleProject.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace HS::Testing {

class RecordingNavigator final : public IContentNavigator {
public:
	void SwitchToEntryPage (const EntryId& id) override { switches.push_back (id); }

	std::vector<EntryId> switches;
};

class RecordingProjectOperations final : public IProjectOperations {
public:
	void NewProject () override { calls.push_back ("NewProject"); }
	void BrowseProject () override { calls.push_back ("BrowseProject"); }
	void JoinSyncoraProject () override { calls.push_back ("JoinSyncoraProject"); }
	// Recorded twice: by name in calls, to show its place among the other commands, and with its
	// files in opened.
	void OpenExistingProjects (const std::vector<ProjectFile>& files) override
	{
		calls.push_back ("OpenExistingProjects");
		opened.push_back (files);
	}

	std::vector<std::string> calls;
	// One inner list for each call, so a call with no files is still seen as an entry.
	std::vector<std::vector<ProjectFile>> opened;
};

class RecordingRecentProjectManager final : public IRecentProjectManager {
public:
	void EnumerateRecentProjects (KR::FunctionRef<void (const RecentProject&)> callback) const override
	{
		for (const RecentProject& project : projects)
			callback (project);
	}
	// Leaves projects alone, so a removed project is still listed by the next enumeration.
	void RemoveRecentProject (const FL::Location& path) override { removed.push_back (path); }
	void RegisterChangeCallback (const KR::Guid& listenerId,
								 const std::function<void (const KR::Guid&)>& callback) override
	{
		// Duplicates are not filtered: a Guid registered twice is called twice.
		listeners.emplace_back (listenerId, callback);
	}
	void UnregisterChangeCallback (const KR::Guid& listenerId) override
	{
		// Drops all entries with this Guid. An unknown Guid is no error and is still noted in
		// unregistered, so a test can see a surplus call.
		std::erase_if (listeners, [&] (const auto& listener) { return listener.first == listenerId; });
		unregistered.push_back (listenerId);
	}

	// Calls every registered callback with the Guid, as the host does on a change.
	void NotifyChange (const KR::Guid& changed) const
	{
		// Iterates over a copy, because a callback may register or unregister and that would
		// invalidate iterators of the original. A listener removed during the loop is therefore
		// still called this once.
		auto copy = listeners;
		for (const auto& listener : copy)
			listener.second (changed);
	}

	// Filled by the test; enumeration follows this order.
	std::vector<RecentProject> projects;
	std::vector<FL::Location> removed;
	std::vector<std::pair<KR::Guid, std::function<void (const KR::Guid&)>>> listeners;
	std::vector<KR::Guid> unregistered;
};

class RecordingOpeningStrategy final : public IRecentProjectOpeningStrategy {
public:
	bool GetOption (ProjectOpeningOption option) const override
	{
		// Noted before the lookup, so questions about options that were never set are recorded
		// too.
		asked.push_back (option);
		auto found = options.find (option);
		// An option missing from the map counts as off.
		return found != options.end () && found->second;
	}
	// Writes go to set and not to options, so GetOption does not see them.
	void SetOption (ProjectOpeningOption option, bool enabled) override { set.emplace_back (option, enabled); }

	std::map<ProjectOpeningOption, bool> options;
	// Mutable because GetOption is const but has to record the question.
	mutable std::vector<ProjectOpeningOption> asked;
	std::vector<std::pair<ProjectOpeningOption, bool>> set;
};

class RecordingSampleProjectManager final : public ISampleProjectManager {
public:
	// Named fields instead of a tuple, because four texts in a row are easy to mix up; the
	// defaulted comparison lets tests compare whole vectors.
	struct Download {
		KR::UniString key;
		KR::UniString name;
		KR::UniString url;
		KR::UniString image;
		friend bool operator== (const Download&, const Download&) = default;
	};

	void RefreshSampleProjects () override { ++refreshes; }
	void EnumerateSampleProjects (KR::FunctionRef<void (const SampleProject&)> callback) const override
	{
		for (const SampleProject& sample : samples)
			callback (sample);
	}
	void RemoveSampleProject (const KR::UniString& name) override { removed.push_back (name); }
	void DownloadSampleProject (const KR::UniString& key, const KR::UniString& name, const KR::UniString& url,
								const KR::UniString& image) override
	{
		downloads.push_back ({key, name, url, image});
	}
	void DownloadSampleProjectOfSize (const KR::UniString& key, const KR::UniString& name, const KR::UniString& url,
									  const KR::UniString& image, std::uint64_t expectedBytes) override
	{
		// A download with a size shows up in both vectors, because the call is passed on below. A
		// direct call to DownloadSampleProject adds no size, so the two vectors line up by index
		// only while all calls come through here.
		expectedSizes.push_back (expectedBytes);
		DownloadSampleProject (key, name, url, image);
	}
	void CancelDownload (const KR::UniString& key) override { cancelled.push_back (key); }
	void OpenSampleProject (const KR::UniString& name) override { opened.push_back (name); }
	void RegisterStatusCallback (const KR::Guid& listenerId,
								 const std::function<void (const StatusUpdate&)>& callback) override
	{
		listeners.emplace_back (listenerId, callback);
	}
	// Unlike the recent project fake this keeps no list of removed Guids; a test looks at
	// listeners instead.
	void UnregisterStatusCallback (const KR::Guid& listenerId) override
	{
		std::erase_if (listeners, [&] (const auto& listener) { return listener.first == listenerId; });
	}

	// Hands the update to all listeners, with no filter by Guid or key.
	void Report (const StatusUpdate& update) const
	{
		// A copy for the same reason as in NotifyChange: a callback may change listeners.
		auto copy = listeners;
		for (const auto& listener : copy)
			listener.second (update);
	}

	int refreshes = 0;
	std::vector<SampleProject> samples;
	std::vector<KR::UniString> removed;
	std::vector<Download> downloads;
	std::vector<std::uint64_t> expectedSizes;
	std::vector<KR::UniString> cancelled;
	std::vector<KR::UniString> opened;
	std::vector<std::pair<KR::Guid, std::function<void (const StatusUpdate&)>>> listeners;
};

// Records each call as one line: "LogOpenNews 7 'Title' 1".
class RecordingLogWriter final : public ILogWriter {
public:
	// Texts are put between single quotes without escaping, so blanks at either end show up in the
	// entry.
	void LogStartPage (const KR::UniString& usageId) override { Add ("LogStartPage '" + usageId.ToUtf8 () + "'"); }
	void LogPageSelected (const KR::UniString& usageId) override
	{
		Add ("LogPageSelected '" + usageId.ToUtf8 () + "'");
	}
	void LogProjectAction (const KR::UniString& action) override
	{
		Add ("LogProjectAction '" + action.ToUtf8 () + "'");
	}
	void LogSampleProjectDownload (int id, const KR::UniString& name) override
	{
		Add ("LogSampleProjectDownload " + std::to_string (id) + " '" + name.ToUtf8 () + "'");
	}
	void LogOpenOnlineCourse (int id, const KR::UniString& name) override
	{
		Add ("LogOpenOnlineCourse " + std::to_string (id) + " '" + name.ToUtf8 () + "'");
	}
	void LogOpenNews (int id, const KR::UniString& title, int position) override
	{
		Add ("LogOpenNews " + std::to_string (id) + " '" + title.ToUtf8 () + "' " + std::to_string (position));
	}
	void LogDiscoverMoreSampleProjects () override { Add ("LogDiscoverMoreSampleProjects"); }
	void LogDiscoverMoreOnlineCourses () override { Add ("LogDiscoverMoreOnlineCourses"); }
	void LogOpenSupportCenter () override { Add ("LogOpenSupportCenter"); }
	void LogOpenCommunity () override { Add ("LogOpenCommunity"); }

	std::vector<std::string> entries;

private:
	void Add (std::string entry) { entries.push_back (std::move (entry)); }
};

class RecordingProductDescriptor final : public IProductDescriptor {
public:
	bool IsNewProjectButtonVisible () const override { return newProjectButton; }
	bool IsOpenProjectButtonVisible () const override { return openProjectButton; }
	bool IsSidePanelVisible () const override { return sidePanel; }
	// The answer is the same for whichever accordion is asked about; askedAccordions tells which
	// one it was.
	bool IsAccordionVisible (Accordion accordion) const override
	{
		askedAccordions.push_back (accordion);
		return sampleAccordion;
	}

	// Everything is visible unless the test turns it off.
	bool newProjectButton = true;
	bool openProjectButton = true;
	bool sidePanel = true;
	bool sampleAccordion = true;
	// Mutable for the same reason as asked: the query that fills it is const.
	mutable std::vector<Accordion> askedAccordions;
};

}
