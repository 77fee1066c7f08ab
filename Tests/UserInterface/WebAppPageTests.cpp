#include "UserInterface/WebAppPage.hpp"

#include "FL/Location.hpp"
#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"
#include "KR/MemoryHandle.hpp"
#include "LD/Resources.hpp"
#include "Model/ISpecFolderGetter.hpp"
#include "Support/Fakes/FolderGetter.hpp"
#include "Support/FileContents.hpp"
#include "Support/TemporaryFolder.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "WB/Object.hpp"
#include "WK/Browser.hpp"
#include "WK/BrowserTesting.hpp"
#include "WK/Dialog.hpp"
#include "WK/HeadlessBrowserEngine.hpp"
#include "WK/SimpleTab.hpp"
#include "WebApp/IHostAppExtension.hpp"
#include "WebApp/WebAppMessageSender.hpp"

#include <gtest/gtest.h>

#include <glib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using HS::UI::WebAppPage;
using Result = WK::BrowserBase::KeyEventResult;

// An extension that, while it is being destroyed, still sends a message through its page's browser.
class FarewellExtension final : public HS::IHostAppExtension {
public:
	explicit FarewellExtension (std::vector<std::string>& journal) : journal (journal) {}
	~FarewellExtension () override
	{
		sender->ExecuteScript ("farewell");
		journal.push_back ("extension gone, browser saw: " + engine->Scripts ().back ().ToUtf8 ());
	}
	void SetMessageSender (const HS::WebAppMessageSender& messageSender) override { sender = &messageSender; }
	void RegisterFunctions (KR::Ref<WB::Object>) override {}

	WK::HeadlessBrowserEngine* engine = nullptr;

private:
	std::vector<std::string>& journal;
	const HS::WebAppMessageSender* sender = nullptr;
};

std::string EmbeddedDocument ()
{
	MHHandle handle = LDLoadResource (LD::DataType, HS::UI::HomeScreenDialogDecorator::GetLibResModule (), 20000);
	std::string bytes (static_cast<const char*> (MHGetPointer (handle)), MHGetHandleSize (handle));
	MHKillHandle (handle);
	return bytes;
}

class UserInterfaceWebAppPage : public testing::Test {
protected:
	UserInterfaceWebAppPage () :
		dialog (HS::UI::HomeScreenDialogDecorator::GetLibResModule (), HS::UI::HomeScreenDialogDecorator::GetResId ()),
		tabControl (dialog, 1)
	{
	}

	std::unique_ptr<WebAppPage> MakePage (WebAppPage::StartPage startPage, const std::filesystem::path& specFolder,
										  std::vector<std::unique_ptr<HS::IHostAppExtension>> extensions = {})
	{
		getters.push_back (std::make_unique<HS::Testing::FolderGetter> (specFolder));
		tabControl.AppendItem ();
		// In front, so that it loads at once.
		if (shownWhenMade)
			tabControl.SelectItem (tabControl.GetItemCount ());
		return std::make_unique<WebAppPage> (tabControl, tabControl.GetItemCount (), startPage, *getters.back (),
											 std::move (extensions));
	}

	static const WK::HeadlessBrowserEngine& EngineOf (WebAppPage& page)
	{
		return WK::Testing::EngineOf (WK::Browser (page, 1));
	}

	Testing::TemporaryFolder spec {"spec"};
	WK::Dialog dialog;
	WK::SimpleTab tabControl;
	std::vector<std::unique_ptr<HS::Testing::FolderGetter>> getters;
	bool shownWhenMade = true;
};

TEST_F (UserInterfaceWebAppPage, EmbeddedDocumentIsTheBuiltWebApp)
{
	std::string document = EmbeddedDocument ();
	EXPECT_GT (document.size (), 10000u);
	EXPECT_EQ (document.rfind ("<!doctype html>", 0), 0u) << document.substr (0, 40);
	EXPECT_NE (document.find ("<div id=\"root\"></div>"), std::string::npos);
	EXPECT_EQ (document.find ('\0'), std::string::npos);
}

TEST_F (UserInterfaceWebAppPage, LoadsTheWorkingFileAtTheEntrysRoute)
{
	struct Case {
		WebAppPage::StartPage startPage;
		const char* route;
	};
	const Case cases[] = {
		{WebAppPage::StartPage::Learn, "#/learn"},
		{WebAppPage::StartPage::Recent, "#/recent"},
		{WebAppPage::StartPage::Home, "#/home"},
		{WebAppPage::StartPage::News, "#/news"},
	};
	std::filesystem::path file = spec.Path () / "HomeScreenWebApp" / "WebApp.html";
	for (const Case& c : cases) {
		auto page = MakePage (c.startPage, spec.Path ());
		const auto& engine = EngineOf (*page);
		ASSERT_EQ (engine.Urls ().size (), 1u);
		EXPECT_EQ (engine.Urls ()[0], "file://" + file.string () + c.route);
		// The object is registered before the load.
		ASSERT_EQ (engine.Operations ().size (), 2u);
		EXPECT_EQ (engine.Operations ()[0].kind, WK::HeadlessBrowserEngine::Operation::Kind::RegisterScriptObject);
		EXPECT_EQ (engine.Operations ()[0].text, "hostApp");
		EXPECT_EQ (engine.Operations ()[1].kind, WK::HeadlessBrowserEngine::Operation::Kind::LoadUrl);
	}
}

// Four pages of one dialog share a web process: the one in front loads, a hidden one when it is
// first shown; what the host tells a page that has not loaded yet is lost (its first load reads
// fresh data anyway).
TEST_F (UserInterfaceWebAppPage, HiddenPagesLoadWhenFirstShown)
{
	shownWhenMade = false;
	std::vector<std::unique_ptr<WebAppPage>> pages;
	for (WebAppPage::StartPage startPage : {WebAppPage::StartPage::Home, WebAppPage::StartPage::Recent,
											WebAppPage::StartPage::Learn, WebAppPage::StartPage::News})
		pages.push_back (MakePage (startPage, spec.Path ()));
	auto loaded = [&] {
		std::string routes;
		for (const auto& page : pages) {
			const auto& engine = EngineOf (*page);
			if (!engine.Urls ().empty ())
				routes += engine.Urls ().back ().ToUtf8 ().substr (engine.Urls ().back ().ToUtf8 ().find ('#'));
		}
		return routes;
	};
	EXPECT_EQ (loaded (), "");
	EXPECT_EQ (EngineOf (*pages[0]).BootedFlag (), "isInitialized");

	tabControl.SelectItem (pages[1]->GetTabItem ());
	EXPECT_EQ (loaded (), "#/recent");
	WK::Browser homeBrowser (*pages[0], 1);
	HS::WebAppMessageSender toHome (homeBrowser);
	toHome.ExecuteScript ("onMessage ({ key: 'home', type: 'reinit', payload: '' });");
	EXPECT_TRUE (EngineOf (*pages[0]).Scripts ().empty ());

	WK::Testing::EngineOf (WK::Browser (*pages[1], 1)).ReportBooted ();
	EXPECT_EQ (loaded (), "#/recent") << "a boot releases no hidden page";
	tabControl.SelectItem (pages[2]->GetTabItem ());
	EXPECT_EQ (loaded (), "#/recent#/learn");
	tabControl.SelectItem (pages[0]->GetTabItem ());
	EXPECT_EQ (loaded (), "#/home#/recent#/learn");
	toHome.ExecuteScript ("onMessage ({ key: 'home', type: 'reinit', payload: '' });");
	EXPECT_EQ (EngineOf (*pages[0]).Scripts ().size (), 1u);
}

TEST_F (UserInterfaceWebAppPage, CreatesTheFolderAndReplacesALongerEarlierFile)
{
	std::filesystem::path folder = spec.Path () / "HomeScreenWebApp";
	ASSERT_FALSE (std::filesystem::exists (folder));
	auto first = MakePage (WebAppPage::StartPage::Home, spec.Path ());
	EXPECT_EQ (Testing::ReadFile (folder / "WebApp.html"), EmbeddedDocument ());

	std::ofstream (folder / "WebApp.html", std::ios::binary) << EmbeddedDocument () << std::string (5000, 'x');
	auto second = MakePage (WebAppPage::StartPage::News, spec.Path ());
	EXPECT_EQ (Testing::ReadFile (folder / "WebApp.html"), EmbeddedDocument ());

	// The pages skip a file this process wrote, but not one that went away since.
	std::filesystem::remove (folder / "WebApp.html");
	auto third = MakePage (WebAppPage::StartPage::Learn, spec.Path ());
	EXPECT_EQ (Testing::ReadFile (folder / "WebApp.html"), EmbeddedDocument ());
}

// Other pages' views may be reading the file while a new page writes it: a reader that has the
// file open keeps seeing a whole document, and a file that holds the document already is not
// written at all.
TEST_F (UserInterfaceWebAppPage, TheWorkingFileIsReplacedInOneStepAndOnlyWhenItChanged)
{
	std::filesystem::path folder = spec.Path () / "HomeScreenWebApp";
	std::filesystem::create_directories (folder);
	const std::string earlier = "<!doctype html><title>earlier build</title>";
	std::ofstream (folder / "WebApp.html", std::ios::binary) << earlier;
	int reader = ::open ((folder / "WebApp.html").c_str (), O_RDONLY | O_CLOEXEC);
	ASSERT_GE (reader, 0);

	auto first = MakePage (WebAppPage::StartPage::Home, spec.Path ());
	std::string seen (earlier.size () + 16, '\0');
	ssize_t count = ::pread (reader, seen.data (), seen.size (), 0);
	::close (reader);
	EXPECT_EQ (seen.substr (0, count > 0 ? static_cast<std::size_t> (count) : 0), earlier);
	EXPECT_EQ (Testing::ReadFile (folder / "WebApp.html"), EmbeddedDocument ());

	struct stat before {};
	ASSERT_EQ (::stat ((folder / "WebApp.html").c_str (), &before), 0);
	auto second = MakePage (WebAppPage::StartPage::News, spec.Path ());
	struct stat after {};
	ASSERT_EQ (::stat ((folder / "WebApp.html").c_str (), &after), 0);
	EXPECT_EQ (after.st_ino, before.st_ino);
	EXPECT_EQ (after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
	std::vector<std::string> names;
	for (const auto& item : std::filesystem::directory_iterator (folder))
		names.push_back (item.path ().filename ().string ());
	EXPECT_EQ (names, std::vector<std::string> {"WebApp.html"});
}

TEST_F (UserInterfaceWebAppPage, ARelativeSpecFolderIsTakenFromTheCurrentFolder)
{
	std::filesystem::path previous = std::filesystem::current_path ();
	std::filesystem::current_path (spec.Path ());
	std::filesystem::path expected = std::filesystem::current_path () / "relative" / "HomeScreenWebApp" / "WebApp.html";
	auto page = MakePage (WebAppPage::StartPage::Learn, "relative");
	std::filesystem::current_path (previous);
	ASSERT_EQ (EngineOf (*page).Urls ().size (), 1u);
	EXPECT_EQ (EngineOf (*page).Urls ()[0], "file://" + expected.string () + "#/learn");
	EXPECT_TRUE (std::filesystem::exists (expected));
}

TEST_F (UserInterfaceWebAppPage, FolderNamesWithBlankHashAndPercentStillNameTheFile)
{
	std::filesystem::path specFolder = spec.Path () / "My #1 100% ready?";
	auto page = MakePage (WebAppPage::StartPage::Learn, specFolder);
	std::string url = EngineOf (*page).Urls ().at (0).ToUtf8 ();
	ASSERT_TRUE (url.ends_with ("#/learn")) << url;
	std::string uri = url.substr (0, url.size () - std::string ("#/learn").size ());
	EXPECT_EQ (uri.find ('#'), std::string::npos) << url;
	KR::GCharHandle path (g_filename_from_uri (uri.c_str (), nullptr, nullptr));
	ASSERT_TRUE (path) << url;
	EXPECT_EQ (std::string (path.Get ()), (specFolder / "HomeScreenWebApp" / "WebApp.html").string ());
	EXPECT_TRUE (std::filesystem::exists (specFolder / "HomeScreenWebApp" / "WebApp.html"));
}

TEST_F (UserInterfaceWebAppPage, AFolderThatCannotBeMadeIsReportedAndThePageStillLoads)
{
	std::ofstream (spec.Path () / "blocker") << "a file where the spec folder should be";
	std::vector<KR::AssertImpl::Report> reports;
	auto previous = KR::AssertImpl::SetReporter ([&] (const auto& report) { reports.push_back (report); });
	auto page = MakePage (WebAppPage::StartPage::Home, spec.Path () / "blocker");
	KR::AssertImpl::SetReporter (previous);
	ASSERT_EQ (reports.size (), 1u);
	EXPECT_EQ (reports[0].kind, KR::AssertImpl::Kind::Warning);
	EXPECT_NE (reports[0].text.find ("blocker/HomeScreenWebApp"), std::string::npos) << reports[0].text;
	EXPECT_EQ (EngineOf (*page).Urls ().size (), 1u);
}

TEST_F (UserInterfaceWebAppPage, KeyFilter)
{
	constexpr KR::UInt32 Shift = 4, Ctrl = 8;
	struct Case {
		KR::Int32 specialKey;
		KR::UniChar character;
		KR::UInt32 modifiers;
		Result expected;
	};
	const Case cases[] = {
		{0, U'c', Ctrl, Result::PassToPage},
		{0, U'C', Ctrl, Result::PassToPage},
		{0, U'a', Ctrl, Result::PassToPage},
		{0, U'v', Ctrl, Result::PassToPage},
		{0, U'x', Ctrl, Result::PassToPage},
		{0, U'y', Ctrl, Result::PassToPage},
		{0, U'z', Ctrl, Result::PassToPage},
		{0, U'p', Ctrl, Result::KeepFromPage},
		{0, U'r', Ctrl, Result::KeepFromPage},
		{0, U'+', Ctrl, Result::KeepFromPage},
		{0, U'Z', Ctrl | Shift, Result::PassToPage},
		{0, U'z', Ctrl | Shift, Result::PassToPage},
		{0, U'y', Ctrl | Shift, Result::KeepFromPage},
		{0, U'q', Shift, Result::PassToPage},
		{0, U'q', 0, Result::PassToPage},
		{0, U'q', 9, Result::KeepFromPage},
		{0, U'q', 1, Result::KeepFromPage},
		{-16, 0, 0, Result::KeepFromPage},
		{-30, 0, 0, Result::KeepFromPage},
		{-20, 0, Ctrl, Result::KeepFromPage},
		{-31, 0, 0, Result::PassToPage},
		{-15, 0, 0, Result::PassToPage},
		{-1, 0, Ctrl, Result::PassToPage},
	};
	auto page = MakePage (WebAppPage::StartPage::Home, spec.Path ());
	for (const Case& c : cases) {
		EXPECT_EQ (WK::Testing::PressKey (WK::Browser (*page, 1), c.specialKey, c.character, c.modifiers), c.expected)
			<< c.specialKey << " " << static_cast<KR::UInt32> (c.character) << " " << c.modifiers;
	}
}

TEST_F (UserInterfaceWebAppPage, ExtensionsAreDestroyedBeforeTheBrowser)
{
	std::vector<std::string> journal;
	auto extension = std::make_unique<FarewellExtension> (journal);
	FarewellExtension* farewell = extension.get ();
	std::vector<std::unique_ptr<HS::IHostAppExtension>> extensions;
	extensions.push_back (std::move (extension));
	auto page = MakePage (WebAppPage::StartPage::Home, spec.Path (), std::move (extensions));
	farewell->engine = &const_cast<WK::HeadlessBrowserEngine&> (EngineOf (*page));
	page.reset ();
	EXPECT_EQ (journal, std::vector<std::string> {"extension gone, browser saw: farewell"});
}

}
