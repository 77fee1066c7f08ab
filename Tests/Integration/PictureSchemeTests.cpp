/*
 * Loads pictures through the picture scheme in a real page and checks both what the page sees and
 * what the engine was answered. The fixture writes picture files into a fresh folder, a test puts
 * some of them on the process-wide allow list, and a script loads the resulting URLs and reports
 * the width or -1. A recorder hooked to the web view notes status and type for each URL; it has to
 * exist before the first load. The list is cleared after each test, so no URL carries over.
 */
#include "EngineFixture.hpp"
#include "Host/DeadMount.hpp"

#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"
#include "WK/PictureAllowList.hpp"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

struct Response {
	guint status = 0;
	std::string mimeType;
};

// What the engine answered for each resource the page loaded.
class ResponseRecorder final {
public:
	explicit ResponseRecorder (WebKitWebView* view) :
		started (view, "resource-load-started", G_CALLBACK (OnStarted), this)
	{
	}
	ResponseRecorder (const ResponseRecorder&) = delete;
	ResponseRecorder& operator= (const ResponseRecorder&) = delete;
	~ResponseRecorder ()
	{
		// Each watched resource has a handler that carries this recorder's address, and a resource
		// can outlive the recorder. The handlers are therefore taken off before the recorder is
		// gone.
		for (const KR::GObjectHandle<WebKitWebResource>& resource : watched)
			g_signal_handlers_disconnect_by_data (resource.Get (), this);
	}

	const std::map<std::string, Response>& Get () const { return responses; }

private:
	static void OnStarted (WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest*, gpointer data)
	{
		auto* recorder = static_cast<ResponseRecorder*> (data);
		// The signal only lends the resource. The stored handle keeps it valid until the
		// destructor has disconnected from it.
		recorder->watched.push_back (KR::GObjectHandle<WebKitWebResource>::Take (resource));
		g_signal_connect (resource, "finished", G_CALLBACK (OnFinished), data);
	}

	static void OnFinished (WebKitWebResource* resource, gpointer data)
	{
		auto* recorder = static_cast<ResponseRecorder*> (data);
		WebKitURIResponse* response = webkit_web_resource_get_response (resource);
		// A load can finish without a response. It then leaves no entry, which is why the tests
		// ask contains before they call at.
		if (response == nullptr)
			return;
		const char* mimeType = webkit_uri_response_get_mime_type (response);
		// Keyed by URL, so a second load of the same picture replaces the first answer.
		recorder->responses[webkit_web_resource_get_uri (resource)] =
			Response {webkit_uri_response_get_status_code (response), mimeType != nullptr ? mimeType : ""};
	}

	std::map<std::string, Response> responses;
	std::vector<KR::GObjectHandle<WebKitWebResource>> watched;
	// Declared last, so it is connected after the containers exist and is the first member to go.
	KR::SignalConnection started;
};

// The natural width of the picture at the URL once the page's image has loaded it, or -1 when
// the image failed.
std::string LoadImageScript (const std::string& url)
{
	// The URL is placed unescaped between single quotes, so one that holds a quote or a backslash
	// would break the script.
	return "return new Promise (function (resolve) {\n"
		   "  var image = new Image ();\n"
		   "  image.onload = function () { resolve (image.naturalWidth); };\n"
		   "  image.onerror = function () { resolve (-1); };\n"
		   "  image.src = '" +
		   url +
		   "';\n"
		   "  document.body.appendChild (image);\n"
		   "});";
}

// The pictures differ in width, so the number a script returns tells which one was loaded: 7 for
// the PNG, 33 for the SVG.
class PictureScheme : public EngineFixture {
protected:
	void SetUp () override
	{
		EngineFixture::SetUp ();
		// Makes a picture 7 wide and 5 high with 8 bits per channel. A new pixbuf's pixels are not
		// initialised, hence the fill.
		auto pixbuf = KR::GObjectHandle<GdkPixbuf>::Adopt (gdk_pixbuf_new (GDK_COLORSPACE_RGB, FALSE, 8, 7, 5));
		gdk_pixbuf_fill (pixbuf.Get (), 0x336699ff);
		ASSERT_TRUE (gdk_pixbuf_save (pixbuf.Get (), (folder.Path () / "plan.png").c_str (), "png", nullptr, nullptr));
		std::ofstream (folder.Path () / "view.svg")
			<< "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"33\" height=\"20\"><rect width=\"33\" "
			   "height=\"20\" fill=\"#369\"/></svg>";
		std::filesystem::create_directories (folder.Path () / "secret");
		// Both copies are valid pictures, so if one were served by mistake the script would return
		// 7 and not -1.
		std::filesystem::copy_file (folder.Path () / "plan.png", folder.Path () / "secret" / "other.png");
		std::filesystem::copy_file (folder.Path () / "plan.png", folder.Path () / "unlisted.png");
	}

	void TearDown () override
	{
		WK::PictureAllowList::Shared ().Clear ();
		EngineFixture::TearDown ();
	}

	// Outside every folder the web process may read: only the host can hand these over.
	struct Folder {
		// The counter gives each test its own folder within the process. As a member of the
		// fixture, the folder is there before SetUp runs and is deleted after TearDown.
		std::filesystem::path path = Desktop ().GetRoot () / ("pictures-" + std::to_string (counter++));
		Folder () { std::filesystem::create_directories (path); }
		~Folder () { std::filesystem::remove_all (path); }
		const std::filesystem::path& Path () const { return path; }
		static inline int counter = 0;
	} folder;
};

TEST_F (PictureScheme, AllowedPicturesLoadInThePageWithTheirType)
{
	ResponseRecorder recorder (View ());
	WK::PictureAllowList& pictures = WK::PictureAllowList::Shared ();
	std::string png = pictures.Allow (folder.Path () / "plan.png").ToUtf8 ();
	std::string svg = pictures.Allow (folder.Path () / "view.svg").ToUtf8 ();
	ASSERT_FALSE (png.empty ());
	ASSERT_FALSE (svg.empty ());

	EXPECT_EQ (Run (LoadImageScript (png)), std::optional<std::string> ("7"));
	EXPECT_EQ (Run (LoadImageScript (svg)), std::optional<std::string> ("33"));
	// The engine may report a resource as finished after the image's own load event, so the test
	// waits for both entries. The result is not needed, as the checks below fail if one is
	// missing.
	HS::Integration::RunUntil ([&] { return recorder.Get ().size () >= 2; }, std::chrono::seconds (5));
	ASSERT_TRUE (recorder.Get ().contains (png));
	EXPECT_EQ (recorder.Get ().at (png).status, 200u);
	EXPECT_EQ (recorder.Get ().at (png).mimeType, "image/png");
	ASSERT_TRUE (recorder.Get ().contains (svg));
	EXPECT_EQ (recorder.Get ().at (svg).mimeType, "image/svg+xml");
}

TEST_F (PictureScheme, NothingElseIsServed)
{
	ResponseRecorder recorder (View ());
	WK::PictureAllowList& pictures = WK::PictureAllowList::Shared ();
	std::string allowed = pictures.Allow (folder.Path () / "plan.png").ToUtf8 ();
	ASSERT_FALSE (allowed.empty ());
	// An allowed name that a link took over after it was allowed.
	std::string swapped = pictures.Allow (folder.Path () / "view.svg").ToUtf8 ();
	// The name stays the same, but now leads by a link to a valid picture that was not allowed. A
	// load that fails is thus due to the link and not to broken content.
	std::filesystem::remove (folder.Path () / "view.svg");
	std::filesystem::create_symlink (folder.Path () / "secret" / "other.png", folder.Path () / "view.svg");

	// In turn: a number that was not handed out, the name taken over by the link, and an allowed
	// URL extended by a path to a file beside it.
	const std::string refused[] = {
		std::string (WK::PictureScheme) + "://local/987654",
		swapped,
		allowed + "/../" + (folder.Path () / "unlisted.png").string (),
	};
	for (const std::string& url : refused)
		EXPECT_EQ (Run (LoadImageScript (url)), std::optional<std::string> ("-1")) << url;
	HS::Integration::RunUntil ([&] { return recorder.Get ().size () >= 2; }, std::chrono::seconds (5));
	// The third URL is left out because its /../ can be rewritten when the URL is parsed, so it
	// may be recorded under another key.
	for (const std::string& url : {refused[0], refused[1]}) {
		ASSERT_TRUE (recorder.Get ().contains (url)) << url;
		EXPECT_EQ (recorder.Get ().at (url).status, 404u) << url;
	}
	// The allowed picture still loads.
	EXPECT_EQ (Run (LoadImageScript (allowed)), std::optional<std::string> ("7"));
}

// A picture allowed while its share answered, asked for after the share stopped answering: the
// file is opened off the main thread, so the window goes on answering meanwhile.
TEST_F (PictureScheme, APictureOnAShareThatStoppedAnsweringDoesNotFreezeTheWindow)
{
	HostTesting::DeadMount share (folder.Path () / "share");
	// A text here gives the reason why this machine cannot set up such a mount; the test is then
	// skipped, not failed.
	if (!share.WhyNot ().empty ())
		GTEST_SKIP () << "no dead mount: " << share.WhyNot ();
	// The entry is handed over as already checked, because looking at a file on the dead share
	// could itself block. One URL comes back for each file given.
	std::string url = WK::PictureAllowList::Shared ()
						  .ReplaceChecked ({WK::PictureAllowList::CheckedFile {share.Path () / "plan.png", 1, 1}})
						  .front ()
						  .ToUtf8 ();
	ASSERT_FALSE (url.empty ());
	// The script returns at once and does not wait for the image, whose load may not end while the
	// share is silent.
	ASSERT_TRUE (
		Run ("var image = new Image (); image.src = '" + url + "'; document.body.appendChild (image); return 1;")
			.has_value ());
	// Gives the picture request time to reach the host, so that the call measured next runs while
	// the file is being opened.
	HS::Integration::RunFor (std::chrono::milliseconds (200));
	auto start = std::chrono::steady_clock::now ();
	// The echo needs the host's main loop. If opening the file blocked that thread, the answer
	// would be held up with it and miss the 500 ms limit.
	EXPECT_EQ (Run ("return hostApp.echo ('still here');"), std::optional<std::string> ("\"still here\""));
	auto took = std::chrono::duration_cast<std::chrono::milliseconds> (std::chrono::steady_clock::now () - start);
	std::cout << "a host call while a picture hangs on a dead share answered in " << took.count () << " ms\n";
	EXPECT_LT (took, std::chrono::milliseconds (500));
}

}
