/*
 * Reads the JSON collections and the table of generated files once, at construction, and answers
 * from memory afterwards, so later edits on disk are not seen. A collection that cannot be read
 * becomes an empty array, and requests for it still get 200. Collection checks the leading
 * segments, picks or filters one array, and puts the server's address into the serialised text at
 * each answer, since the stored JSON keeps the placeholder. Generated files have no stored bytes:
 * the table gives path and size, and FillGeneratedBytes computes the content from the offset
 * alone.
 */
#include "ContentServer/ContentCatalog.hpp"

#include "FL/FileContents.hpp"
#include "KR/Assert.hpp"

#include <glib.h>

#include <algorithm>

namespace Host {

namespace {

using Json = nlohmann::json;

constexpr std::string_view generatedHeader = "PLANORA-DEMO-SAMPLE\n";

Json ReadArray (const std::filesystem::path& file)
{
	std::string text;
	bool read = FL::ReadFileContents (FL::Location (file), text).IsOK ();
	// The last argument turns exceptions off: malformed text, including the empty text of a failed
	// read, gives a discarded value that is tested below.
	Json document = Json::parse (text, nullptr, false);
	if (!read || document.is_discarded () || !document.is_array ()) {
		KR_WARNING ("demo content \"%T\" is missing or not a JSON array", file.string ());
		return Json::array ();
	}
	return document;
}

// Accepts 1 to 32 ASCII letters, digits, dots, underscores or hyphens, whatever the locale.
bool IsIdentitySegment (const std::string& segment)
{
	if (segment.empty () || segment.size () > 32)
		return false;
	return std::all_of (segment.begin (), segment.end (),
						[] (char c) { return g_ascii_isalnum (c) || c == '.' || c == '_' || c == '-'; });
}

// A field may hold one string or an array of them: "a" is listed by "a" and by ["b", "a"]. Null,
// which stands for an absent field, lists nothing.
bool Lists (const Json& field, const std::string& value)
{
	if (field.is_string ())
		return field.get<std::string> () == value;
	if (field.is_array ())
		return std::any_of (field.begin (), field.end (),
							[&] (const Json& item) { return item.is_string () && item.get<std::string> () == value; });
	return false;
}

// The courses that match the filter {"skill": ..., "topics": ...}; an absent key matches all.
std::optional<Json> FilterCourses (const Json& courses, const std::string& filterText)
{
	Json filter = Json::parse (filterText, nullptr, false);
	if (filter.is_discarded () || !filter.is_object ())
		return std::nullopt;
	std::optional<std::string> skill;
	std::optional<std::string> topic;
	for (const auto& [key, value] : filter.items ()) {
		// One value that is not a string rejects the whole filter, even under an unknown key;
		// unknown keys with string values are ignored.
		if (!value.is_string ())
			return std::nullopt;
		if (key == "skill")
			skill = value.get<std::string> ();
		else if (key == "topics")
			topic = value.get<std::string> ();
	}
	Json result = Json::array ();
	for (const Json& course : courses) {
		// A course without the field drops out as soon as the filter names that field; when both
		// keys are given, both must match.
		if (skill && !Lists (course.value ("skill", Json ()), *skill))
			continue;
		if (topic && !Lists (course.value ("topics", Json ()), *topic))
			continue;
		result.push_back (course);
	}
	return result;
}

}

ContentCatalog::ContentCatalog (const std::filesystem::path& contentFolder) :
	news (ReadArray (contentFolder / "news.json")), sidebarNews (ReadArray (contentFolder / "news-sidebar.json")),
	courses (ReadArray (contentFolder / "online-courses.json")),
	samples (ReadArray (contentFolder / "sample-projects.json")), uploadsFolder (contentFolder / "uploads")
{
	// Entries without a string path or an unsigned size are skipped, so a negative or fractional
	// size does not get in. The object test comes first because value() throws on anything else.
	for (const Json& item : ReadArray (contentFolder / "generated-files.json"))
		if (item.is_object () && item.value ("path", Json ()).is_string () &&
			item.value ("size", Json ()).is_number_unsigned ())
			generatedFiles.push_back ({item["path"].get<std::string> (), item["size"].get<std::uint64_t> ()});
}

ContentCatalog::Answer ContentCatalog::Error (unsigned status, const std::string& name, const std::string& message)
{
	Json body {{"data", nullptr}, {"error", {{"status", status}, {"name", name}, {"message", message}}}};
	return {status, body.dump ()};
}

ContentCatalog::Answer ContentCatalog::Collection (const std::vector<std::string>& segments,
												   const std::string& serverAddress) const
{
	// Four segments at least mean that `rest` below has an element 0, which the later branches
	// read without a size test.
	if (segments.size () < 4)
		return Error (404, "NotFoundError", "Not Found");
	for (std::size_t i = 0; i < 3; ++i)
		if (!IsIdentitySegment (segments[i]))
			return Error (404, "NotFoundError", "Not Found");

	std::vector<std::string> rest (segments.begin () + 3, segments.end ());
	const Json* answer = nullptr;
	// Declared out here because `answer` may point into it until the text is dumped at the end.
	std::optional<Json> filtered;
	if (rest.size () == 1 && rest[0] == "news")
		answer = &news;
	else if (rest.size () == 2 && rest[0] == "news" && rest[1] == "sidebar")
		answer = &sidebarNews;
	else if (rest.size () == 1 && rest[0] == "sample-projects")
		answer = &samples;
	else if (rest[0] == "online-courses" && rest.size () == 1)
		answer = &courses;
	else if (rest[0] == "online-courses") {
		// The filter is JSON; its own text may hold a "/", so the segments join again.
		std::string filterText = rest[1];
		// For example the segments {"skill":"a and b"} join to {"skill":"a/b"}.
		for (std::size_t i = 2; i < rest.size (); ++i)
			filterText += "/" + rest[i];
		filtered = FilterCourses (courses, filterText);
		if (!filtered)
			return Error (400, "ValidationError", "The course filter is not a JSON object of texts.");
		answer = &*filtered;
	}
	if (answer == nullptr)
		return Error (404, "NotFoundError", "Not Found");
	return {200, WithServerAddress (answer->dump (), serverAddress)};
}

// Compares the whole path exactly, leading slash included; the first entry wins if a path is
// listed twice.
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
	// The search goes on behind the inserted address, so inserted text is not scanned again and
	// the loop ends even if the address held the placeholder.
	for (std::size_t at = text.find (placeholder); at != std::string::npos;
		 at = text.find (placeholder, at + serverAddress.size ()))
		text.replace (at, placeholder.size (), serverAddress);
	return text;
}

// Each byte depends only on its absolute offset, so chunks of any size join to the same content;
// the checksum in the update feed relies on this. The header takes offsets 0 to 19; offset 20
// gives (140 + 0) % 26 = 10, a 'k', and offset 4096 gives (28672 + 1) % 26 = 21, a 'v'.
void ContentCatalog::FillGeneratedBytes (std::uint64_t offset, char* buffer, std::size_t size)
{
	for (std::size_t i = 0; i < size; ++i) {
		std::uint64_t at = offset + i;
		buffer[i] =
			at < generatedHeader.size () ? generatedHeader[at] : static_cast<char> ('a' + (at * 7 + at / 4096) % 26);
	}
}

}
