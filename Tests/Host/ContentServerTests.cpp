/*
 * Starts a content server for each fixture test and reads it as the pages do: collections, course
 * filters, uploads, error answers and methods. GetJson makes the checks shared by the JSON answers
 * and hands back the parsed body, and CourseIds reduces such a body to a set that can be compared.
 * Addresses found in the sample projects are fetched in turn, so the records and the served files
 * have to agree. The last test needs no server: it checks when the stored preferences follow the
 * local server's address and when the user's own choice stays.
 */
#include "Host/HostTestSupport.hpp"

#include "ContentServer/ContentServer.hpp"
#include "ContentServer/ContentServerPreferences.hpp"
#include "KR/Pref/FixPathSession.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

namespace {

using HostTesting::Fetch;
using HostTesting::HttpAnswer;
using HostTesting::TemporaryFolder;
using Json = nlohmann::json;

// The page's query path: "/api/homescreen/<version>/<product type>/<language>/<collection>",
// a filter written as JSON and percent-encoded the way the page's encodeURI does.
std::string Query (const std::string& collection)
{
	return "/api/homescreen/pq27/full/int/" + collection;
}

// CourseFilter ("expert", "modelling") stands for {"skill":"expert","topics":"modelling"}. Braces
// and quotes are encoded while colons and commas stay plain, as encodeURI leaves them.
std::string CourseFilter (const std::string& skill, const std::string& topic)
{
	return "online-courses/%7B%22skill%22:%22" + skill + "%22,%22topics%22:%22" + topic + "%22%7D";
}

class HostContentServer : public testing::Test {
protected:
	// A fatal failure here keeps the test body from running, so a server that did not start is
	// reported once, with its own message.
	void SetUp () override { ASSERT_TRUE (server.IsRunning ()) << server.GetStatus ().GetErrorMessage (); }

	// Uses EXPECT throughout, so a failed check is recorded and the body is still returned to the
	// caller.
	Json GetJson (const std::string& path, guint expectedStatus = SOUP_STATUS_OK)
	{
		HttpAnswer answer = Fetch (server.GetAddress () + path);
		EXPECT_EQ (answer.status, expectedStatus) << path << " " << answer.error;
		EXPECT_EQ (answer.headers["access-control-allow-origin"], "*") << path;
		EXPECT_TRUE (answer.headers["content-type"].starts_with ("application/json")) << path;
		// With exceptions turned off, text that is not JSON gives a discarded value, which the
		// next check reports together with the path.
		Json body = Json::parse (answer.body, nullptr, false);
		EXPECT_FALSE (body.is_discarded ()) << path;
		return body;
	}

	// A set drops order and repeats, so two answers are equal when they hold the same courses in
	// whatever order.
	std::set<int> CourseIds (const std::string& path)
	{
		std::set<int> ids;
		for (const Json& course : GetJson (path))
			ids.insert (course["id"].get<int> ());
		return ids;
	}

	Host::ContentServer server {HOMESCREEN_HOST_CONTENT_DIR};
};

TEST_F (HostContentServer, ListensOnTheLoopbackAddress)
{
	EXPECT_TRUE (server.GetAddress ().starts_with ("http://127.0.0.1:"));
	// Port 0 only asks the system for a free port; the address must carry the port that was
	// actually given.
	EXPECT_NE (server.GetAddress (), "http://127.0.0.1:0");
}

TEST_F (HostContentServer, AnswersEveryCollectionThePagesAskFor)
{
	Json news = GetJson (Query ("news"));
	ASSERT_TRUE (news.is_array ());
	ASSERT_GE (news.size (), 3u);
	int fresh = 0;
	for (const Json& item : news) {
		for (const char* field : {"title", "description", "image", "link"})
			EXPECT_TRUE (item[field].is_string ()) << field;
		EXPECT_TRUE (item["id"].is_number ());
		// Each new item adds 1. With three items the sum must be 1 or 2, so the collection shows
		// both new and older news.
		fresh += item["isNew"].get<bool> ();
		// Images must be absolute addresses on this very server, whose port is known only once it
		// runs.
		EXPECT_TRUE (item["image"].get<std::string> ().starts_with (server.GetAddress () + "/uploads/"));
	}
	EXPECT_GT (fresh, 0);
	EXPECT_LT (fresh, static_cast<int> (news.size ()));

	Json sidebar = GetJson (Query ("news/sidebar"));
	ASSERT_FALSE (sidebar.empty ());
	EXPECT_NE (sidebar, news);

	Json courses = GetJson (Query ("online-courses"));
	ASSERT_FALSE (courses.empty ());
	for (const char* field : {"title", "description", "image_url", "open_url"})
		EXPECT_TRUE (courses[0][field].is_string ()) << field;

	Json samples = GetJson (Query ("sample-projects"));
	ASSERT_GE (samples.size (), 2u);
	// The samples come with two forms of file record and two forms of thumbnail address. Each flag
	// notes that a form was met, and all four must be set at the end, so the data has to keep
	// covering every form.
	bool firstForm = false, secondForm = false, relativeThumbnail = false, absoluteThumbnail = false;
	for (const Json& sample : samples) {
		EXPECT_TRUE (sample["title"].is_string ());
		EXPECT_TRUE (sample["_id"].is_number ());
		std::string thumbnailUrl = sample["thumbnail"]["url"].get<std::string> ();
		if (thumbnailUrl.starts_with ("/uploads/")) {
			relativeThumbnail = true;
			// A relative address is completed with the server's own, so that the fetch below works
			// for both forms.
			thumbnailUrl = server.GetAddress () + thumbnailUrl;
		} else {
			absoluteThumbnail = true;
			EXPECT_TRUE (thumbnailUrl.starts_with (server.GetAddress () + "/uploads/")) << thumbnailUrl;
		}
		const Json& record = sample["SampleFile"].at (0);
		std::string fileUrl;
		std::uint64_t size = 0;
		// The first form has a complete download_url with the size beside it; the second nests a
		// path relative to the server and the size under uploaded_file.
		if (record.contains ("download_url")) {
			firstForm = true;
			fileUrl = record["download_url"].get<std::string> ();
			size = record["size"].get<std::uint64_t> ();
		} else {
			secondForm = true;
			fileUrl = server.GetAddress () + record["uploaded_file"]["url"].get<std::string> ();
			size = record["uploaded_file"]["size"].get<std::uint64_t> ();
		}
		EXPECT_GE (size, 1024u * 1024u) << "large enough to show progress";
		// HEAD brings the headers without the megabytes of the body. The length must equal the
		// size in the record.
		HttpAnswer head = Fetch (fileUrl, SOUP_METHOD_HEAD);
		EXPECT_EQ (head.status, SOUP_STATUS_OK) << fileUrl;
		EXPECT_EQ (head.headers["content-length"], std::to_string (size)) << fileUrl;
		HttpAnswer thumbnail = Fetch (thumbnailUrl);
		EXPECT_EQ (thumbnail.status, SOUP_STATUS_OK);
		EXPECT_EQ (thumbnail.headers["content-type"], "image/svg+xml");
		EXPECT_EQ (thumbnail.headers["access-control-allow-origin"], "*");
	}
	EXPECT_TRUE (firstForm);
	EXPECT_TRUE (secondForm);
	EXPECT_TRUE (relativeThumbnail);
	EXPECT_TRUE (absoluteThumbnail);
}

TEST_F (HostContentServer, CourseFiltersSelectDifferentCourses)
{
	const std::vector<std::string> skills {"beginner", "expert"};
	const std::vector<std::string> topics {"modelling", "documentation", "visualization", "coordination_collaboration",
										   "bim_management"};
	// Equal selections fall together in a set of sets, so its size counts the different ones: 2
	// skills times 5 topics must leave 10.
	std::set<std::set<int>> distinct;
	for (const std::string& skill : skills)
		for (const std::string& topic : topics) {
			std::set<int> ids = CourseIds (Query (CourseFilter (skill, topic)));
			EXPECT_GE (ids.size (), 2u) << skill << " " << topic;
			distinct.insert (ids);
		}
	EXPECT_EQ (distinct.size (), skills.size () * topics.size ());

	// The same filter fully percent-encoded (as encodeURIComponent writes it) gives the same courses.
	std::string encoded = "online-courses/%7B%22skill%22%3A%22expert%22%2C%22topics%22%3A%22modelling%22%7D";
	EXPECT_EQ (CourseIds (Query (encoded)), CourseIds (Query (CourseFilter ("expert", "modelling"))));

	// Only the filters the pages send are published; any other is not found.
	EXPECT_EQ (GetJson (Query ("online-courses/%7Bnot json"), SOUP_STATUS_NOT_FOUND)["error"]["status"], 404);
	// The decoded text is [1,2], valid JSON but no filter. The line before sends broken JSON, and
	// the next one a well-formed filter with an unknown skill.
	EXPECT_EQ (GetJson (Query ("online-courses/%5B1,2%5D"), SOUP_STATUS_NOT_FOUND)["error"]["status"], 404);
	EXPECT_EQ (GetJson (Query (CourseFilter ("wizard", "modelling")), SOUP_STATUS_NOT_FOUND)["error"]["status"], 404);
}

TEST_F (HostContentServer, UnknownPathsAnswerNotFoundAsJson)
{
	// Near misses of valid paths: an unknown collection, one level too many, the language left
	// out, a missing file, a folder instead of a file, and "..", written as %2e%2e, to climb out
	// of the uploads.
	for (const std::string& path :
		 {std::string ("/"), std::string ("/api/homescreen"), Query ("events"), Query ("news/archive"),
		  std::string ("/api/homescreen/pq27/full/news"), std::string ("/uploads/images/none.svg"),
		  std::string ("/uploads/images"), std::string ("/uploads/%2e%2e/news.json")}) {
		HttpAnswer answer = Fetch (server.GetAddress () + path);
		EXPECT_TRUE (answer.status == SOUP_STATUS_NOT_FOUND || answer.status == SOUP_STATUS_BAD_REQUEST)
			<< path << " answered " << answer.status;
		EXPECT_EQ (answer.headers["access-control-allow-origin"], "*") << path;
		Json body = Json::parse (answer.body, nullptr, false);
		// Fatal, because the lookup below needs a parsed object.
		ASSERT_FALSE (body.is_discarded ()) << path;
		// The status inside the JSON must repeat the one of the HTTP answer, whichever of the two
		// it was.
		EXPECT_EQ (body["error"]["status"].get<unsigned> (), answer.status) << path;
		EXPECT_EQ (answer.body.find ("\"title\""), std::string::npos) << path << " leaked content";
	}
	// An encoded separator is refused before it reaches the content (libsoup itself answers it).
	HttpAnswer encodedSeparator = Fetch (server.GetAddress () + "/uploads/..%2F..%2Fnews.json");
	EXPECT_EQ (encodedSeparator.status, SOUP_STATUS_BAD_REQUEST);
	EXPECT_EQ (encodedSeparator.body.find ("\"title\""), std::string::npos);
}

TEST_F (HostContentServer, PreflightAndOtherMethods)
{
	// "null" is the origin a browser sends for a page without one of its own, such as a page
	// loaded from a file.
	HttpAnswer preflight = Fetch (server.GetAddress () + Query ("news"), SOUP_METHOD_OPTIONS,
								  {{"Origin", "null"}, {"Access-Control-Request-Method", "GET"}});
	EXPECT_EQ (preflight.status, SOUP_STATUS_NO_CONTENT);
	EXPECT_EQ (preflight.headers["access-control-allow-origin"], "*");
	EXPECT_NE (preflight.headers["access-control-allow-methods"].find ("GET"), std::string::npos);

	HttpAnswer post = Fetch (server.GetAddress () + Query ("news"), SOUP_METHOD_POST);
	EXPECT_EQ (post.status, SOUP_STATUS_METHOD_NOT_ALLOWED);
}

TEST (HostContentServerPreferences, PointsAtTheLocalServerUnlessTheUserChoseAnother)
{
	TemporaryFolder temporary;
	// Reads both values without writing defaults back, so looking does not change what is stored.
	// A missing type shows as -1 and a missing address as empty.
	auto read = [] {
		KRPref::FixPathSession session ("Onboarding", false);
		long type = -1;
		KR::UniString custom;
		session.GetLongValue ("ServerType", type, -1, KRPref::WriteBackMode::NoWriteBack);
		session.GetStringValue ("CustomServer", custom, "", KRPref::WriteBackMode::NoWriteBack);
		return std::make_pair (type, custom.ToUtf8 ());
	};

	EXPECT_TRUE (Host::PointPreferencesAtContentServer ("http://127.0.0.1:4001"));
	// Type 4 goes together with the address in CustomServer; both must be set for the local server
	// to be used.
	EXPECT_EQ (read (), std::make_pair (4L, std::string ("http://127.0.0.1:4001")));
	// The next run has another port and follows it.
	EXPECT_TRUE (Host::PointPreferencesAtContentServer ("http://127.0.0.1:4002"));
	EXPECT_EQ (read (), std::make_pair (4L, std::string ("http://127.0.0.1:4002")));

	{
		// The session has a block of its own, so it has ended before the next call and read open
		// theirs.
		KRPref::FixPathSession session ("Onboarding", true);
		session.SetStringValue ("CustomServer", "https://cms.example.org");
	}
	// An address that is not the local server's counts as the user's choice: the call answers
	// false and leaves both values alone.
	EXPECT_FALSE (Host::PointPreferencesAtContentServer ("http://127.0.0.1:4003"));
	EXPECT_EQ (read (), std::make_pair (4L, std::string ("https://cms.example.org")));

	{
		KRPref::FixPathSession session ("Onboarding", true);
		// Another server type is a choice as well. The call must answer false and must not turn 2
		// back into 4.
		session.SetLongValue ("ServerType", 2);
	}
	EXPECT_FALSE (Host::PointPreferencesAtContentServer ("http://127.0.0.1:4004"));
	EXPECT_EQ (read ().first, 2L);
}

}
