/*
 * Loads two JSON tables from the published folder once, at construction, and answers lookups from
 * them and from the files on disk. A table that is missing or malformed costs a warning and leaves
 * the defaults: no generated files and a max-age of 0. Generated files exist only as a path and a
 * size; their bytes are computed from the offset when asked for.
 */
#include "ContentServer/ContentCatalog.hpp"

#include "ContentServer/RequestPath.hpp"
#include "FL/FileContents.hpp"
#include "KR/Assert.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Host {

namespace {

using Json = nlohmann::json;

constexpr std::string_view generatedHeader = "PLANORA-DEMO-SAMPLE\n";
constexpr std::string_view indexFile = "index.json";

Json ReadJson (const std::filesystem::path& file)
{
	std::string text;
	bool read = FL::ReadFileContents (FL::Location (file), text).IsOK ();
	// With exceptions off, bad JSON, empty text included, yields a discarded value, tested
	// together with the read result.
	Json document = Json::parse (text, nullptr, false);
	if (!read || document.is_discarded ()) {
		KR_WARNING ("published content \"%T\" is missing or not JSON (run tools/publish-content.mjs)", file.string ());
		return Json ();
	}
	return document;
}

}

ContentCatalog::ContentCatalog (const std::filesystem::path& publishedFolder) : folder (publishedFolder)
{
	Json generated = ReadJson (folder / "generated-files.json");
	// Entries of the wrong shape are skipped one by one; a size of -5 or 5.0 is not an unsigned
	// number and drops its entry.
	if (generated.is_array ())
		for (const Json& item : generated)
			if (item.is_object () && item.value ("path", Json ()).is_string () &&
				item.value ("size", Json ()).is_number_unsigned ())
				generatedFiles.push_back ({item["path"].get<std::string> (), item["size"].get<std::uint64_t> ()});
	Json manifest = ReadJson (folder / "manifest.json");
	if (manifest.is_object () && manifest.value ("maxAgeSeconds", Json ()).is_number_unsigned ())
		maxAgeSeconds = manifest["maxAgeSeconds"].get<unsigned> ();
}

std::optional<std::filesystem::path> ContentCatalog::FindFile (const std::filesystem::path& area,
															   const std::vector<std::string>& segments) const
{
	if (segments.empty ())
		return std::nullopt;
	if (auto file = FileInsideFolder (folder / area, segments))
		return file;
	// For the segments "a", "b" the file a/b is tried first, then a/b/index.json.
	std::vector<std::string> index (segments);
	index.emplace_back (indexFile);
	return FileInsideFolder (folder / area, index);
}

ContentCatalog::Answer ContentCatalog::Error (unsigned status, const std::string& name, const std::string& message)
{
	Json body {{"data", nullptr}, {"error", {{"status", status}, {"name", name}, {"message", message}}}};
	return {status, body.dump ()};
}

std::optional<ContentCatalog::GeneratedFile> ContentCatalog::FindGeneratedFile (const std::string& path) const
{
	auto found = std::find_if (generatedFiles.begin (), generatedFiles.end (),
							   [&] (const GeneratedFile& file) { return file.path == path; });
	if (found == generatedFiles.end ())
		return std::nullopt;
	return *found;
}

std::string ContentCatalog::WithServerAddress (std::string text, const std::string& serverAddress)
{
	constexpr std::string_view placeholder = "{{server}}";
	// The search resumes behind the inserted address, so inserted text is never scanned again and
	// the loop ends.
	for (std::size_t at = text.find (placeholder); at != std::string::npos;
		 at = text.find (placeholder, at + serverAddress.size ()))
		text.replace (at, placeholder.size (), serverAddress);
	return text;
}

void ContentCatalog::FillGeneratedBytes (std::uint64_t offset, char* buffer, std::size_t size)
{
	for (std::size_t i = 0; i < size; ++i) {
		// Each byte depends on its absolute offset alone, so chunks of any size join without a
		// seam. The header fills offsets 0 to 19; offset 20 gives (140 + 0) % 26 = 10, the letter
		// 'k'.
		std::uint64_t at = offset + i;
		buffer[i] =
			at < generatedHeader.size () ? generatedHeader[at] : static_cast<char> ('a' + (at * 7 + at / 4096) % 26);
	}
}

}
