#pragma once

#include "Model/ILogWriter.hpp"
#include "Model/ILoginOperations.hpp"
#include "Model/IProductDescriptor.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/IRecentProjectManager.hpp"
#include "Model/IRecentProjectOpeningStrategy.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "Support/Fakes/Journal.hpp"
#include "Support/Fakes/RecordingRecentProjectManager.hpp"

#include <filesystem>
#include <memory>
#include <vector>

namespace HS::Integration {

// What the recording host services saw, shared by the services of every entry.
struct HostRecord {
	std::filesystem::path specFolder;
	Testing::RecentListRecord recentList;
	Testing::Journal projectCalls;
	Testing::Journal logEntries;

	// The host's report that the recent list changed, to every listener.
	void NotifyRecentListChanged ();
};

// The host services of the runner: they answer from the record and write down what they are asked.
std::unique_ptr<ISpecFolderGetter> MakeSpecFolderGetter (HostRecord& record);
std::unique_ptr<IProjectOperations> MakeProjectOperations (HostRecord& record);
std::unique_ptr<IRecentProjectManager> MakeRecentProjectManager (HostRecord& record);
std::unique_ptr<IRecentProjectOpeningStrategy> MakeOpeningStrategy ();
std::unique_ptr<ISampleProjectManager> MakeSampleProjectManager (HostRecord& record);
std::unique_ptr<IProductDescriptor> MakeProductDescriptor ();
std::unique_ptr<ILoginOperations> MakeLoginOperations ();
std::unique_ptr<ILogWriter> MakeLogWriter (HostRecord& record);

}
