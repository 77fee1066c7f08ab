/*
 * Makes the host services for a test run, each a fake from the test support code. Those that take
 * the host record are built on one of its parts, so a test fills in or reads that part while the
 * services are in use. The opening strategy, product descriptor and login operations take no
 * record, so nothing about them is found there.
 */
#include "Runner/RecordingHost.hpp"

#include "Support/Fakes/FolderGetter.hpp"
#include "Support/Fakes/RecordingLogWriter.hpp"
#include "Support/Fakes/RecordingLoginOperations.hpp"
#include "Support/Fakes/RecordingOpeningStrategy.hpp"
#include "Support/Fakes/RecordingProductDescriptor.hpp"
#include "Support/Fakes/RecordingProjectOperations.hpp"
#include "Support/Fakes/RecordingRecentProjectManager.hpp"
#include "Support/Fakes/RecordingSampleProjectManager.hpp"

namespace HS::Integration {

void HostRecord::NotifyRecentListChanged ()
{
	recentList.NotifyEveryListener ();
}

std::unique_ptr<ISpecFolderGetter> MakeSpecFolderGetter (HostRecord& record)
{
	// The folder is read from the record here, so it has to be set before the services are made.
	return std::make_unique<Testing::FolderGetter> (record.specFolder);
}

std::unique_ptr<IProjectOperations> MakeProjectOperations (HostRecord& record)
{
	return std::make_unique<Testing::RecordingProjectOperations> (record.projectCalls);
}

std::unique_ptr<IRecentProjectManager> MakeRecentProjectManager (HostRecord& record)
{
	return std::make_unique<Testing::RecordingRecentProjectManager> (record.recentList);
}

std::unique_ptr<IRecentProjectOpeningStrategy> MakeOpeningStrategy ()
{
	return std::make_unique<Testing::RecordingOpeningStrategy> ();
}

std::unique_ptr<ISampleProjectManager> MakeSampleProjectManager (HostRecord& record)
{
	// Uses the same journal as the project operations, so calls to either service are found in one
	// place.
	return std::make_unique<Testing::RecordingSampleProjectManager> (record.projectCalls);
}

std::unique_ptr<IProductDescriptor> MakeProductDescriptor ()
{
	return std::make_unique<Testing::RecordingProductDescriptor> ();
}

std::unique_ptr<ILoginOperations> MakeLoginOperations ()
{
	return std::make_unique<Testing::RecordingLoginOperations> ();
}

std::unique_ptr<ILogWriter> MakeLogWriter (HostRecord& record)
{
	return std::make_unique<Testing::RecordingLogWriter> (record.logEntries);
}

}
