// What the web process may read is fixed when the first view of a web context exists. A host that
// names no folder to the backend still gets pages that boot, and a folder named too late is
// refused with a report instead of ending the process.
#include "IntegrationEnvironment.hpp"
#include "KR/Assert.hpp"
#include "Runner/HomeScreenSession.hpp"
#include "WK/BrowserFolders.hpp"
#include "WK/Dialog.hpp"
#include "WK/Gtk/DesktopBackend.hpp"
#include "WK/Gtk/GtkPresenter.hpp"
#include "WK/Gtk/WebKitBrowserEngine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST (Folder, AHostThatNamesNoFolderStillBootsItsPagesAndALateFolderIsRefused)
{
	std::filesystem::path root = Desktop ().GetRoot () / "no-folder-named";
	std::vector<std::string> warnings;
	auto previous =
		KR::AssertImpl::SetReporter ([&] (const KR::AssertImpl::Report& report) { warnings.push_back (report.text); });
	{
		// A web context of its own, whose sandbox nobody has been told about.
		WK::Gtk::WebEngineSettings settings;
		settings.dataFolder = root / "web";
		auto backend = std::make_unique<WK::Gtk::DesktopBackend> (std::move (settings));
		HS::Integration::HostRecord record;
		record.specFolder = root / "spec";
		HS::Integration::SessionOptions options;
		options.pages = {"home", "news"};
		auto session = std::make_unique<HS::Integration::HomeScreenSession> (options, record);
		backend->GetPresenter ().Present (session->GetDialog ());

		for (const char* route : {"home", "news"}) {
			SCOPED_TRACE (route);
			session->Show (route);
			EXPECT_TRUE (HS::Integration::WaitForBoot (session->FindEngine (route)));
		}
		std::filesystem::create_directories (root / "late");
		EXPECT_FALSE (WK::AllowBrowserReading (root / "late"));
		EXPECT_THAT (warnings, testing::Contains (testing::HasSubstr ((root / "late").string ())));

		session.reset ();
		backend.reset ();
		while (g_main_context_iteration (nullptr, FALSE)) {
		}
	}
	KR::AssertImpl::SetReporter (previous);
}

}
