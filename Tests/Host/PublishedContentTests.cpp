/*
 * Runs the content server on the published tree and compares its HTTP answers with what the
 * content source files yield. The manifest lists the request paths of the tree; for each one the
 * expected JSON is worked out here from the source, independently of the server, and held against
 * the fetched body. Further tests cover caching: tags, dates, conditional requests and the headers
 * that let a page from another origin use them. The shared tree is only read; the test that edits
 * content works on its own copy.
 */
#include "Host/HostTestSupport.hpp"

#include "ContentServer/ContentServer.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glib.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

namespace {

using HostTesting::Fetch;
using HostTesting::HttpAnswer;
using HostTesting::TemporaryFolder;
using Json = nlohmann::json;

// A missing or malformed file gives a discarded value instead of an exception, so callers have to
// check the type before they use the result.
Json ReadJson (const std::filesystem::path& file)
{
	std::ifstream stream (file);
	return Json::parse (stream, nullptr, false);
}

// Replaces each occurrence of a text that must not be empty.
std::string Replaced (std::string text, const std::string& from, const std::string& to)
{
	// The search goes on behind the inserted text, so a replacement that contains the searched
	// text is not replaced again and the loop ends.
	for (std::size_t at = text.find (from); at != std::string::npos; at = text.find (from, at + to.size ()))
		text.replace (at, from.size (), to);
	return text;
}

// A field may hold one string or an array of strings. "expert" matches both "expert" and
// ["beginner", "expert"], while an absent field, passed in as null, matches nothing.
bool Lists (const Json& field, const std::string& value)
{
	if (field.is_string ())
		return field.get<std::string> () == value;
	return field.is_array () && std::any_of (field.begin (), field.end (), [&] (const Json& item) {
			   return item.is_string () && item.get<std::string> () == value;
		   });
}

// What the content server computed for a query before it served a published tree: the collection
// files of the content source, the courses filtered by skill and topic, the server's address in
// place of the placeholder. The published tree must answer the same for every path it holds.
std::optional<Json> AnswerComputedFromSource (const std::string& queryPath, const std::string& address)
{
	const std::filesystem::path source = HOMESCREEN_HOST_CONTENT_SOURCE_DIR;
	// The placeholder is replaced in the serialized text, which reaches it at any depth of the
	// document. A source file that could not be read makes this parse throw, so it cannot pass for
	// an empty collection.
	auto read = [&] (const char* name) {
		return Json::parse (Replaced (ReadJson (source / name).dump (), "{{server}}", address));
	};
	if (queryPath == "news")
		return read ("news.json");
	if (queryPath == "news/sidebar")
		return read ("news-sidebar.json");
	if (queryPath == "sample-projects")
		return read ("sample-projects.json");
	if (queryPath == "online-courses")
		return read ("online-courses.json");
	const std::string prefix = "online-courses/";
	if (!queryPath.starts_with (prefix))
		return std::nullopt;
	// The filter is JSON in percent encoding: %7B%22skill%22:%22expert%22%7D becomes
	// {"skill":"expert"}. An invalid escape gives null, which then ends as "no answer" below.
	KR::GCharHandle decoded (g_uri_unescape_string (queryPath.substr (prefix.size ()).c_str (), nullptr));
	Json filter = Json::parse (decoded ? decoded.Get () : "", nullptr, false);
	if (!filter.is_object ())
		return std::nullopt;
	// A course has to match both the skill and the topic. The matches keep the order of the source
	// file, which counts when the arrays are compared.
	Json result = Json::array ();
	for (const Json& course : read ("online-courses.json"))
		if (Lists (course.value ("skill", Json ()), filter.value ("skill", "")) &&
			Lists (course.value ("topics", Json ()), filter.value ("topics", "")))
			result.push_back (course);
	return result;
}

// A known path of the tree for the tests that need just one answer to work with.
const std::string newsPath = "/api/homescreen/pq27/full/int/news";

class PublishedContent : public testing::Test {
protected:
	// Without a listening server each request would fail in its own way, so the test stops here
	// with the server's own error.
	void SetUp () override { ASSERT_TRUE (server.IsRunning ()) << server.GetStatus ().GetErrorMessage (); }

	Json manifest = ReadJson (std::filesystem::path (HOMESCREEN_HOST_CONTENT_DIR) / "manifest.json");
	Host::ContentServer server {HOMESCREEN_HOST_CONTENT_DIR};
};

TEST_F (PublishedContent, EveryQueryPathOfThePagesAnswersWhatTheServerComputedBefore)
{
	// Also catches a manifest that is missing or unreadable, since that is no object.
	ASSERT_TRUE (manifest.is_object ());
	// Sets count each version, type and language combination and each query once, however often
	// the manifest repeats them.
	std::set<std::string> identities;
	std::set<std::string> queries;
	for (const Json& entry : manifest["answers"]) {
		std::string requestPath = entry["requestPath"].get<std::string> ();
		// "/api/homescreen/<version>/<type>/<language>/<query path>"
		std::vector<std::string> parts;
		std::size_t at = 0;
		// Cuts off five parts and leaves the rest whole. For
		// "/api/homescreen/pq27/full/int/news/sidebar" the parts are api, homescreen, pq27, full
		// and int, and the position ends on the slash before "news/sidebar", whose own slash is
		// kept.
		for (int i = 0; i < 5; ++i) {
			std::size_t next = requestPath.find ('/', at + 1);
			parts.push_back (requestPath.substr (at + 1, next - at - 1));
			at = next;
		}
		identities.insert (parts[2] + "/" + parts[3] + "/" + parts[4]);
		std::string queryPath = requestPath.substr (at + 1);
		queries.insert (queryPath);

		HttpAnswer answer = Fetch (server.GetAddress () + requestPath);
		ASSERT_EQ (answer.status, SOUP_STATUS_OK) << requestPath;
		EXPECT_TRUE (answer.headers["content-type"].starts_with ("application/json")) << requestPath;
		std::optional<Json> expected = AnswerComputedFromSource (queryPath, server.GetAddress ());
		// A path in the manifest that the source cannot explain is an error too, not something to
		// skip.
		ASSERT_TRUE (expected) << requestPath;
		// Parsed values are compared, so spacing and the order of keys may differ between the tree
		// and the source.
		EXPECT_EQ (Json::parse (answer.body, nullptr, false), *expected) << requestPath;
	}
	// Four collections and two skills by five topics, for each identity, the build's own among them.
	EXPECT_EQ (queries.size (), 4u + 2u * 5u);
	// Each identity needs the full set of 14 queries: two identities make 28 answers, and a query
	// left out for one of them makes the count too small.
	EXPECT_EQ (manifest["answers"].size (), queries.size () * identities.size ());
	EXPECT_TRUE (identities.contains ("pq27/full/int"));
	EXPECT_TRUE (queries.contains ("online-courses/%7B%22skill%22:%22expert%22,%22topics%22:%22bim_management%22%7D"));
	// Every picture the answers name is in the tree.
	std::set<std::string> files;
	// The manifest lists plain files apart from the answers, so the pictures are looked up in this
	// second list.
	for (const Json& entry : manifest["files"])
		files.insert (entry["requestPath"].get<std::string> ());
	for (const char* picture : {"/uploads/images/news-1.svg", "/uploads/thumbnails/riverside-villa.svg"})
		EXPECT_TRUE (files.contains (picture)) << picture;
}

TEST_F (PublishedContent, SendsStrongValidatorsAndTheConfiguredMaxAge)
{
	HttpAnswer answer = Fetch (server.GetAddress () + newsPath);
	ASSERT_EQ (answer.status, SOUP_STATUS_OK);
	const std::string tag = answer.headers["etag"];
	// A tag is a quoted string; more than two characters means that there is something between the
	// quotes.
	EXPECT_TRUE (tag.size () > 2 && tag.front () == '"' && tag.back () == '"') << tag;
	// The prefix W/ would mark a weak tag, which promises only equivalent content, not identical
	// bytes.
	EXPECT_FALSE (tag.starts_with ("W/"));
	// The handle stays null when the date cannot be read, so this checks the format of the header
	// and not just its presence.
	KR::GDateTimeHandle modified (soup_date_time_new_from_http_string (answer.headers["last-modified"].c_str ()));
	EXPECT_TRUE (modified) << answer.headers["last-modified"];
	EXPECT_EQ (answer.headers["cache-control"],
			   "public, max-age=" + std::to_string (manifest["maxAgeSeconds"].get<unsigned> ()));
	// Asked again, the same bytes have the same tag; a picture has one of its own.
	EXPECT_EQ (Fetch (server.GetAddress () + newsPath).headers["etag"], tag);
	HttpAnswer picture = Fetch (server.GetAddress () + "/uploads/images/news-1.svg");
	EXPECT_EQ (picture.status, SOUP_STATUS_OK);
	EXPECT_FALSE (picture.headers["etag"].empty ());
	EXPECT_NE (picture.headers["etag"], tag);
	// Errors are never kept.
	HttpAnswer missing = Fetch (server.GetAddress () + "/api/homescreen/pq27/full/int/events");
	// The path has the form of a valid query, but the tree holds no answer for it.
	EXPECT_EQ (missing.status, SOUP_STATUS_NOT_FOUND);
	EXPECT_EQ (missing.headers["cache-control"], "no-cache");
	EXPECT_TRUE (missing.headers["etag"].empty ());
}

TEST_F (PublishedContent, AnswersConditionalRequestsWith304WhileTheCopyIsCurrent)
{
	// The validators of a plain answer are the starting point: the cases below send them back
	// unchanged, altered or combined.
	HttpAnswer first = Fetch (server.GetAddress () + newsPath);
	const std::string tag = first.headers["etag"];
	const std::string modified = first.headers["last-modified"];
	const std::string earlier = "Thu, 01 Jan 2015 00:00:00 GMT";
	// Each case gives a name for failure messages, the headers to send and the expected status.
	// The date of 2015 stands for a copy older than the published file.
	const struct {
		const char* name;
		std::map<std::string, std::string> headers;
		guint status;
	} cases[] = {
		{"the tag", {{"If-None-Match", tag}}, SOUP_STATUS_NOT_MODIFIED},
		{"the tag in a list", {{"If-None-Match", "\"other\", " + tag}}, SOUP_STATUS_NOT_MODIFIED},
		{"the tag compared weakly", {{"If-None-Match", "W/" + tag}}, SOUP_STATUS_NOT_MODIFIED},
		{"any tag", {{"If-None-Match", "*"}}, SOUP_STATUS_NOT_MODIFIED},
		{"another tag", {{"If-None-Match", "\"other\""}}, SOUP_STATUS_OK},
		{"the time", {{"If-Modified-Since", modified}}, SOUP_STATUS_NOT_MODIFIED},
		{"an earlier time", {{"If-Modified-Since", earlier}}, SOUP_STATUS_OK},
		{"an unreadable time", {{"If-Modified-Since", "yesterday"}}, SOUP_STATUS_OK},
		// The tag wins over the time.
		{"another tag, the time", {{"If-None-Match", "\"other\""}, {"If-Modified-Since", modified}}, SOUP_STATUS_OK},
		{"the tag, an earlier time",
		 {{"If-None-Match", tag}, {"If-Modified-Since", earlier}},
		 SOUP_STATUS_NOT_MODIFIED},
	};
	for (const auto& [name, headers, status] : cases) {
		HttpAnswer answer = Fetch (server.GetAddress () + newsPath, nullptr, headers);
		EXPECT_EQ (answer.status, status) << name;
		// A 304 has to repeat the tag as well, so that the client can match it to the copy it
		// holds.
		EXPECT_EQ (answer.headers["etag"], tag) << name;
		EXPECT_EQ (answer.headers["access-control-allow-origin"], "*") << name;
		// A 304 has no body, but still carries the caching rule that renews the stored copy. The
		// other cases must deliver the same full body as the first request.
		if (status == SOUP_STATUS_NOT_MODIFIED) {
			EXPECT_TRUE (answer.body.empty ()) << name;
			EXPECT_FALSE (answer.headers["cache-control"].empty ()) << name;
		} else {
			EXPECT_EQ (answer.body, first.body) << name;
		}
	}
}

TEST_F (PublishedContent, APreflightAllowsTheValidatorsAndTheAnswersShowTheirTags)
{
	// This is what a browser sends before a cross-origin request with these headers. The origin
	// "null" is what pages without a regular origin report, for example those loaded from a local
	// file.
	HttpAnswer preflight = Fetch (server.GetAddress () + newsPath, SOUP_METHOD_OPTIONS,
								  {{"Origin", "null"},
								   {"Access-Control-Request-Method", "GET"},
								   {"Access-Control-Request-Headers", "if-none-match,if-modified-since"}});
	EXPECT_EQ (preflight.status, SOUP_STATUS_NO_CONTENT);
	// Header names ignore case, so the list is lowered before it is searched.
	KR::GCharHandle lowered (g_ascii_strdown (preflight.headers["access-control-allow-headers"].c_str (), -1));
	std::string allowed = lowered.Get ();
	EXPECT_NE (allowed.find ("if-none-match"), std::string::npos) << allowed;
	EXPECT_NE (allowed.find ("if-modified-since"), std::string::npos) << allowed;
	// Scripts from another origin can read a header such as ETag only when the answer names it in
	// this list.
	std::string exposed = Fetch (server.GetAddress () + newsPath).headers["access-control-expose-headers"];
	EXPECT_NE (exposed.find ("ETag"), std::string::npos);
	EXPECT_NE (exposed.find ("Retry-After"), std::string::npos);
}

TEST (PublishedContentChanges, AChangedFileGetsANewTagAndTheOldCopyIsSentAgain)
{
	TemporaryFolder temporary;
	std::filesystem::path tree = temporary.path / "tree";
	// The test rewrites a file, so it works on its own copy and leaves the tree that the other
	// tests read unchanged.
	std::filesystem::copy (HOMESCREEN_HOST_CONTENT_DIR, tree, std::filesystem::copy_options::recursive);
	Host::ContentServer server (tree);
	ASSERT_TRUE (server.IsRunning ());
	HttpAnswer before = Fetch (server.GetAddress () + newsPath);
	// The file behind the news path is replaced while the server runs, so the next answer has to
	// reflect the file as it is now.
	std::ofstream (tree / "api/homescreen/pq27/full/int/news/index.json", std::ios::trunc)
		<< R"([{"id":9,"title":"Changed","link":"https://example.org/9"}])";
	// Sends the tag of the old content. A server that still relied on it would answer 304 and the
	// page would keep the outdated copy.
	HttpAnswer after = Fetch (server.GetAddress () + newsPath, nullptr, {{"If-None-Match", before.headers["etag"]}});
	EXPECT_EQ (after.status, SOUP_STATUS_OK);
	EXPECT_NE (after.headers["etag"], before.headers["etag"]);
	EXPECT_NE (after.body.find ("Changed"), std::string::npos);
}

}
