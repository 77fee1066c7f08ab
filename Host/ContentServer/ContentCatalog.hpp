#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Host {

// The published content tree the local content server answers from (tools/publish-content.mjs
// writes it): the answer files of every query path, the uploads, the update feed, the max-age of
// its manifest, and the table of sample files whose bytes are made on the fly (large enough to
// show download progress without committing megabytes).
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

	explicit ContentCatalog (const std::filesystem::path& publishedFolder);

	// The file that a static server reads for the decoded request path below `area` (a folder of
	// the tree, "uploads"): the regular file the segments name, or the "index.json" of the folder
	// they name; nothing outside that folder, links included.
	std::optional<std::filesystem::path> FindFile (const std::filesystem::path& area,
												   const std::vector<std::string>& segments) const;
	std::optional<GeneratedFile> FindGeneratedFile (const std::string& path) const;
	// How long a client may keep an answer without asking again, from the tree's manifest.
	unsigned GetMaxAgeSeconds () const { return maxAgeSeconds; }

	// The byte at an offset of every generated file: a recognisable header, then a pattern.
	static void FillGeneratedBytes (std::uint64_t offset, char* buffer, std::size_t size);

	static Answer Error (unsigned status, const std::string& name, const std::string& message);
	// The text with every "{{server}}" of the demo content made the server's address.
	static std::string WithServerAddress (std::string text, const std::string& serverAddress);

private:
	std::filesystem::path folder;
	std::vector<GeneratedFile> generatedFiles;
	unsigned maxAgeSeconds = 0;
};

}
