#pragma once

#include "Model/ILogWriter.hpp"
#include "Support/Fakes/Journal.hpp"

#include <string>

namespace HS::Testing {

// Records each call as one line, "LogOpenNews 7 'Title' 1", in its own entries or in a journal it
// shares with other fakes; there it also notes its destruction.
class RecordingLogWriter final : public ILogWriter {
public:
	RecordingLogWriter () : entries (ownEntries) {}
	explicit RecordingLogWriter (Journal& journal) : entries (journal) {}
	~RecordingLogWriter () override { Add ("~LogWriter"); }
	RecordingLogWriter (const RecordingLogWriter&) = delete;
	RecordingLogWriter& operator= (const RecordingLogWriter&) = delete;
	RecordingLogWriter (RecordingLogWriter&&) = delete;
	RecordingLogWriter& operator= (RecordingLogWriter&&) = delete;

	void LogStartPage (const KR::UniString& usageId) override { Add ("LogStartPage " + Quoted (usageId)); }
	void LogPageSelected (const KR::UniString& usageId) override { Add ("LogPageSelected " + Quoted (usageId)); }
	void LogProjectAction (const KR::UniString& action) override { Add ("LogProjectAction " + Quoted (action)); }
	void LogSampleProjectDownload (int id, const KR::UniString& name) override
	{
		Add ("LogSampleProjectDownload " + std::to_string (id) + " " + Quoted (name));
	}
	void LogOpenOnlineCourse (int id, const KR::UniString& name) override
	{
		Add ("LogOpenOnlineCourse " + std::to_string (id) + " " + Quoted (name));
	}
	void LogOpenNews (int id, const KR::UniString& title, int position) override
	{
		Add ("LogOpenNews " + std::to_string (id) + " " + Quoted (title) + " " + std::to_string (position));
	}
	void LogDiscoverMoreSampleProjects () override { Add ("LogDiscoverMoreSampleProjects"); }
	void LogDiscoverMoreOnlineCourses () override { Add ("LogDiscoverMoreOnlineCourses"); }
	void LogOpenSupportCenter () override { Add ("LogOpenSupportCenter"); }
	void LogOpenCommunity () override { Add ("LogOpenCommunity"); }

private:
	static std::string Quoted (const KR::UniString& text) { return "'" + text.ToUtf8 () + "'"; }
	void Add (std::string entry) { entries.push_back (std::move (entry)); }

	Journal ownEntries;

public:
	Journal& entries;
};

}
