#pragma once

#include "Model/ILogWriter.hpp"

#include <cstdint>
#include <filesystem>
#include <string>

namespace Host {

// The usage log: one JSON object a line, appended to a file in the data folder. When the file
// grows past the limit it is kept as "<file>.1" and a new one begins.
class UsageLogWriter final : public HS::ILogWriter {
public:
	static constexpr std::uintmax_t defaultMaxBytes = 1024UL * 1024;

	explicit UsageLogWriter (const std::filesystem::path& file, std::uintmax_t maxBytes = defaultMaxBytes);

	void LogStartPage (const KR::UniString& usageId) override;
	void LogPageSelected (const KR::UniString& usageId) override;
	void LogProjectAction (const KR::UniString& action) override;
	void LogSampleProjectDownload (int id, const KR::UniString& name) override;
	void LogOpenOnlineCourse (int id, const KR::UniString& name) override;
	void LogOpenNews (int id, const KR::UniString& title, int position) override;
	void LogDiscoverMoreSampleProjects () override;
	void LogDiscoverMoreOnlineCourses () override;
	void LogOpenSupportCenter () override;
	void LogOpenCommunity () override;

private:
	void Write (const std::string& line);

	std::filesystem::path file;
	std::uintmax_t maxBytes;
};

}
