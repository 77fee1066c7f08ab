#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Host {

// The demo content the local content server answers with: the collections read from JSON files
// of the content folder, and the table of sample files whose bytes are made on the fly (large
// enough to show download progress without committing megabytes).
class ContentCatalog final {
public:
	struct Answer {
		unsigned status = 200;
		std::string body; // JSON
	};
	struct GeneratedFile {
		std::string path; // below the server's root, "/uploads/..."
		std::uint64_t size = 0;
	};

	explicit ContentCatalog (const std::filesystem::path& contentFolder);

	// The answer for the decoded path segments after "/api/homescreen": version, product type,
	// language, then the collection ("news", "news/sidebar", "online-courses" with an optional
	// JSON filter segment, "sample-projects"). "{{server}}" in the content becomes `serverAddress`.
	Answer Collection (const std::vector<std::string>& segments, const std::string& serverAddress) const;

	std::optional<GeneratedFile> FindGeneratedFile (const std::string& path) const;
	const std::filesystem::path& GetUploadsFolder () const { return uploadsFolder; }

	// The byte at an offset of every generated file: a recognisable header, then a pattern.
	static void FillGeneratedBytes (std::uint64_t offset, char* buffer, std::size_t size);

	static Answer Error (unsigned status, const std::string& name, const std::string& message);
	// The text with every "{{server}}" of the demo content made the server's address.
	static std::string WithServerAddress (std::string text, const std::string& serverAddress);

private:
	nlohmann::json news;
	nlohmann::json sidebarNews;
	nlohmann::json courses;
	nlohmann::json samples;
	std::vector<GeneratedFile> generatedFiles;
	std::filesystem::path uploadsFolder;
};

}
