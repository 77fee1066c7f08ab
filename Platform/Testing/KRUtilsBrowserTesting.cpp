// The browser launcher's recorder for tests; linked by tests only, never part of the platform library.
#include "KRUtils/BrowserTesting.hpp"

#include "KRUtils/Browser.hpp"

namespace KRUtils::Testing {

namespace {

// Shared by both listeners for the whole process, so calls add up across tests until Reset.
struct Recorder {
	std::vector<KR::UniString> urls;
	std::vector<RedirectCall> redirects;
};

Recorder& TheRecorder ()
{
	static Recorder recorder;
	return recorder;
}

}

void RecordBrowserCalls ()
{
	SetRedirectCallListener ([] (const KR::UniString& key1, const KR::UniString& key2, const KR::UniString& extra) {
		TheRecorder ().redirects.push_back ({key1, key2, extra});
	});
	SetUrlLauncher ([] (const KR::UniString& url) {
		// Returning true reports a successful launch without opening a browser, so a manual
		// download started in a test returns 0.
		TheRecorder ().urls.push_back (url);
		return true;
	});
}

const std::vector<KR::UniString>& OpenedUrls ()
{
	return TheRecorder ().urls;
}

const std::vector<RedirectCall>& RedirectCalls ()
{
	return TheRecorder ().redirects;
}

void Reset ()
{
	// Only the lists are emptied. The listeners stay installed and go on recording.
	TheRecorder ().urls.clear ();
	TheRecorder ().redirects.clear ();
}

}
