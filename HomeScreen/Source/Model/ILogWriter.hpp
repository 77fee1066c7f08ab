/*
 * Declares the interface through which pages report their use to the host. A writer is passed to
 * CreateContent by reference, and the Recent entry hands it on to its LoggingExtension.
 */
#pragma once

#include "HomeScreenExport.hpp"
#include "KR/UniString.hpp"

namespace HS {

// The host's usage statistics; every operation only records.
class HS_EXPORT ILogWriter {
public:
	ILogWriter () = default;
	ILogWriter (const ILogWriter&) = default;
	ILogWriter& operator= (const ILogWriter&) = default;
	virtual ~ILogWriter ();

	// Takes the fixed key from INavigatorItem::UsageId, not the localised text, so records agree
	// across languages.
	virtual void LogStartPage (const KR::UniString& usageId) = 0;
	virtual void LogPageSelected (const KR::UniString& usageId) = 0;
	virtual void LogProjectAction (const KR::UniString& action) = 0;
	virtual void LogSampleProjectDownload (int id, const KR::UniString& name) = 0;
	virtual void LogOpenOnlineCourse (int id, const KR::UniString& name) = 0;
	virtual void LogOpenNews (int id, const KR::UniString& title, int position) = 0;
	virtual void LogDiscoverMoreSampleProjects () = 0;
	virtual void LogDiscoverMoreOnlineCourses () = 0;
	virtual void LogOpenSupportCenter () = 0;
	virtual void LogOpenCommunity () = 0;
};

}
