/*
 * Sets up a real WebKit view inside a dialog for the engine tests and gives them ways to run
 * scripts in it. SetUp writes the documents, builds the dialog from an embedded resource, creates
 * the browser on it, registers the host functions, loads app.html and waits until it is complete.
 * Run and Error then evaluate script bodies in that page, while reports of the assertion layer
 * collect in the warnings.
 */
#include "EngineFixture.hpp"

#include "KR/Assert.hpp"
#include "KR/Exceptions.hpp"
#include "KR/GLibHandles.hpp"
#include "LD/Resources.hpp"
#include "WB/Function.hpp"
#include "WB/Value.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view DialogJson = R"({
	"title": "Engine", "size": [640, 480],
	"items": [ { "item": 1, "kind": "Browser", "rect": [0, 0, 640, 480] } ] })";

// The entry points into DialogJson without copying it, so that text has to live as long as the
// module. Id 100 is the one SetUp opens.
const LD::EmbeddedResource Resources[] = {
	{LD::DialogType, 100, nullptr, reinterpret_cast<const unsigned char*> (DialogJson.data ()), DialogJson.size ()},
};
const LD::ModuleImage Image {Resources, 1};

// Registers the image on first use and hands the same handle to later tests in the process.
long long Module ()
{
	static const long long handle = LDInitModuleImageCache (&Image);
	return handle;
}

// A web link over the top left corner, and a record of the keys the page sees.
constexpr std::string_view AppDocument = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>App</title></head>
<body style="margin:0">
<a id="web" href="https://example.com/page" style="position:fixed;left:0;top:0;width:200px;height:100px;display:block">web</a>
<script>
window.keys = [];
document.addEventListener ('keydown', function (e) { keys.push ((e.ctrlKey ? 'Ctrl+' : '') + e.key); }, true);
</script></body></html>)";

constexpr std::string_view OtherDocument =
	R"(<!doctype html><html><head><title>Other</title></head><body></body></html>)";

void WriteDocuments ()
{
	static bool written = false;
	if (written)
		return;
	std::ofstream (Desktop ().GetDocumentFolder () / "app.html") << AppDocument;
	std::ofstream (Desktop ().GetDocumentFolder () / "other.html") << OtherDocument;
	written = true;
}

}

// The route is added after the conversion, which would otherwise encode its '#' as %23 and make it
// part of the file name.
std::string EngineFixture::DocumentUrl (const std::string& file, const std::string& route)
{
	std::string path = (Desktop ().GetDocumentFolder () / file).string ();
	KR::GCharHandle uri (g_filename_to_uri (path.c_str (), nullptr, nullptr));
	return std::string (uri.Get ()) + route;
}

void EngineFixture::SetUp ()
{
	WriteDocuments ();
	// The reporter holds a pointer to this fixture, so TearDown has to remove it.
	KR::AssertImpl::SetReporter ([this] (const KR::AssertImpl::Report& report) { warnings.push_back (report.text); });
	dialog = std::make_unique<WK::Dialog> (Module (), 100);
	browser = std::make_unique<WK::Browser> (*dialog, 1, Policy ());
	engine = dynamic_cast<WK::Gtk::WebKitBrowserEngine*> (&browser->GetEngine ());
	ASSERT_NE (engine, nullptr);

	KR::Ref<WB::Object> hostApp = KR::MakeRef<WB::Object> ("hostApp");
	hostApp->AddItem ("echo", KR::MakeRef<WB::Function> ("echo", [] (KR::Ref<WB::Base> argument) { return argument; }));
	hostApp->AddItem ("fail", KR::MakeRef<WB::Function> ("fail", [] (KR::Ref<WB::Base>) -> KR::Ref<WB::Base> {
						  throw std::runtime_error ("broken");
					  }));
	hostApp->AddItem ("none",
					  KR::MakeRef<WB::Function> ("none", [] (KR::Ref<WB::Base>) { return KR::Ref<WB::Base> (); }));
	// Registered before the load, so the host object is in place when the first document starts.
	browser->RegisterScriptObject (hostApp);
	browser->LoadUrl (DocumentUrl ("app.html").c_str ());
	Desktop ().GetBackend ().GetPresenter ().Present (*dialog);
	ASSERT_TRUE (WaitForDocument ());
}

// The browser was made on the dialog and goes first. The reporter goes last, so reports made
// during the teardown still find the list alive.
void EngineFixture::TearDown ()
{
	browser.reset ();
	dialog.reset ();
	KR::AssertImpl::SetReporter (nullptr);
}

bool EngineFixture::WaitForDocument () const
{
	// Nothing runs in the page before its document is committed.
	return HS::Integration::RunUntil ([&] { return engine->ShowsDocument (); }, std::chrono::seconds (20)) &&
		   HS::Integration::RunUntil (
			   [&] {
				   // The result is JSON, so the expected text carries its own quotes. An
				   // evaluation without a result compares unequal and is simply tried again.
				   std::optional<std::string> state =
					   HS::Integration::Evaluate (View (), "return document.readyState;", std::chrono::seconds (2));
				   return state == "\"complete\"";
			   },
			   std::chrono::seconds (20));
}

std::optional<std::string> EngineFixture::Run (const std::string& body) const
{
	std::optional<std::string> result = HS::Integration::Evaluate (View (), body);
	if (!result)
		std::cerr << "the script gave no result: " << HS::Integration::LastError () << "\n";
	return result;
}

std::optional<std::string> EngineFixture::Error (const std::string& body) const
{
	return HS::Integration::EvaluateError (View (), body);
}
