// The sample host program as a user starts it: its command line, and one instance per session
// bus. Each case starts the real program with a scratch home; the display is this executable's
// own virtual one.
#include "KR/GLibHandles.hpp"
#include "Runner/VirtualDisplay.hpp"
#include "Support/FileContents.hpp"
#include "Support/TemporaryFolder.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Testing::ReadFile;
using Testing::TemporaryFolder;

// Long enough for a first start of WebKit on a busy machine.
constexpr auto startTimeout = 90s;

// One run of the host program: its output (stdout and stderr together) goes to a file that the
// test reads while it runs. A run still going at the end is ended.
class HostRun final {
public:
	struct Environment {
		const std::filesystem::path& home;
		bool display = true;
		std::optional<std::string> sessionBus = std::nullopt; // a bus address; none: the one around
		// Set after the folders above (which they may replace).
		std::vector<std::pair<std::string, std::string>> variables = {};
	};

	HostRun (const std::vector<std::string>& arguments, const Environment& environment, const std::string& name) :
		output (environment.home / (name + ".log"))
	{
		auto owner =
			KR::GObjectHandle<GSubprocessLauncher>::Adopt (g_subprocess_launcher_new (G_SUBPROCESS_FLAGS_STDERR_MERGE));
		GSubprocessLauncher* launcher = owner.Get ();
		g_subprocess_launcher_set_stdout_file_path (launcher, output.c_str ());
		const std::filesystem::path& home = environment.home;
		g_subprocess_launcher_setenv (launcher, "HOME", home.c_str (), TRUE);
		g_subprocess_launcher_setenv (launcher, "XDG_DATA_HOME", (home / "data").c_str (), TRUE);
		g_subprocess_launcher_setenv (launcher, "XDG_CONFIG_HOME", (home / "config").c_str (), TRUE);
		g_subprocess_launcher_setenv (launcher, "XDG_CACHE_HOME", (home / "cache").c_str (), TRUE);
		g_subprocess_launcher_setenv (launcher, "G_MESSAGES_DEBUG", "Host", TRUE);
		if (!environment.display) {
			g_subprocess_launcher_unsetenv (launcher, "DISPLAY");
			g_subprocess_launcher_unsetenv (launcher, "WAYLAND_DISPLAY");
		}
		for (const auto& [name, value] : environment.variables)
			g_subprocess_launcher_setenv (launcher, name.c_str (), value.c_str (), TRUE);
		if (environment.sessionBus.has_value ())
			g_subprocess_launcher_setenv (launcher, "DBUS_SESSION_BUS_ADDRESS", environment.sessionBus->c_str (), TRUE);
		std::vector<const char*> argv {HOMESCREEN_HOST_PROGRAM};
		for (const std::string& argument : arguments)
			argv.push_back (argument.c_str ());
		argv.push_back (nullptr);
		KR::GErrorHandle error;
		process =
			KR::GObjectHandle<GSubprocess>::Adopt (g_subprocess_launcher_spawnv (launcher, argv.data (), error.Out ()));
		if (!process)
			throw std::runtime_error (std::string ("cannot start the host: ") + error->message);
	}
	HostRun (const HostRun&) = delete;
	HostRun& operator= (const HostRun&) = delete;
	~HostRun ()
	{
		if (IsRunning ()) {
			g_subprocess_force_exit (process.Get ());
			g_subprocess_wait (process.Get (), nullptr, nullptr);
		}
	}

	bool IsRunning () const { return g_subprocess_get_identifier (process.Get ()) != nullptr; }
	std::string Output () const { return ReadFile (output); }

	// The exit code, -1 for a signal, nothing while it still runs after `timeout`.
	std::optional<int> WaitForExit (std::chrono::milliseconds timeout) const
	{
		if (!Poll ([this] { return !IsRunning (); }, timeout))
			return std::nullopt;
		g_subprocess_wait (process.Get (), nullptr, nullptr);
		return g_subprocess_get_if_exited (process.Get ()) ? g_subprocess_get_exit_status (process.Get ()) : -1;
	}
	bool WaitForOutput (const std::string& text, std::chrono::milliseconds timeout) const
	{
		return Poll ([&] { return Output ().find (text) != std::string::npos; }, timeout);
	}
	// As Ctrl+C in the terminal would.
	void Interrupt () const { g_subprocess_send_signal (process.Get (), SIGTERM); }

private:
	template <class Condition> static bool Poll (Condition condition, std::chrono::milliseconds timeout)
	{
		auto deadline = std::chrono::steady_clock::now () + timeout;
		while (!condition ()) {
			if (std::chrono::steady_clock::now () > deadline)
				return false;
			std::this_thread::sleep_for (50ms);
		}
		return true;
	}

	std::filesystem::path output;
	KR::GObjectHandle<GSubprocess> process;
};

constexpr const char* shownText = "The home screen is open (application id " HOMESCREEN_HOST_APPLICATION_ID ")";

struct OptionCase {
	const char* name;
	std::vector<std::string> arguments;
	int exitCode;
	std::vector<std::string> says;
};

// Every case runs without a display: the command line is read, and refused, before one is needed.
const OptionCase optionCases[] = {
	{"Help",
	 {"--help"},
	 0,
	 {"--screenshots=DIR", "Save a PNG of every page into DIR", "--list-screenshots", "--inspector", "--display"}},
	{"ShortHelp", {"-h"}, 0, {"--screenshots=DIR", "--inspector"}},
	{"UnknownOption", {"--bogus"}, 1, {"Unknown option --bogus"}},
	{"ScreenshotsWithoutFolder", {"--screenshots"}, 1, {"Missing argument for --screenshots"}},
	{"ScreenshotsWithEmptyFolder", {"--screenshots="}, 1, {"--screenshots needs the folder"}},
	{"FileArgument", {"Office Tower.planora"}, 1, {"opens no files", "\"Office Tower.planora\""}},
	{"NothingButNoDisplay", {}, 1, {"No display to show the home screen on"}},
	// The tour's stops, first to last, one a line; a screenshot folder beside it changes nothing.
	{"ListScreenshots", {"--list-screenshots"}, 0, {"home.png\nrecent-projects.png\n", "\nnews-offline.png\n"}},
	{"ListScreenshotsBeforeATour", {"--screenshots", "shots", "--list-screenshots"}, 0, {"\nabout.png\n"}},
	{"ValidOptionsButNoDisplay",
	 {"--inspector", "--screenshots", "shots"},
	 1,
	 {"No display to show the home screen on"}},
};

class HostOptions : public testing::TestWithParam<OptionCase> {};

TEST_P (HostOptions, EndWithTheirExitCodeAndSayWhy)
{
	const OptionCase& option = GetParam ();
	TemporaryFolder home ("host-options");
	HostRun run (option.arguments, {home.Path (), false}, "host");
	std::optional<int> exitCode = run.WaitForExit (20s);
	ASSERT_TRUE (exitCode.has_value ()) << run.Output ();
	EXPECT_EQ (*exitCode, option.exitCode) << run.Output ();
	for (const std::string& text : option.says)
		EXPECT_NE (run.Output ().find (text), std::string::npos) << "\"" << text << "\" missing in:\n" << run.Output ();
}

INSTANTIATE_TEST_SUITE_P (HostApplication, HostOptions, testing::ValuesIn (optionCases),
						  [] (const testing::TestParamInfo<OptionCase>& info) {
							  return std::string (info.param.name);
						  });

// CI machines may have no session bus at all: the host then is an instance of its own.
TEST (HostApplication, StartsWithoutASessionBus)
{
	TemporaryFolder home ("host-no-bus");
	std::string noBus = "unix:path=" + (home.Path () / "no-bus-here").string ();
	HostRun host ({}, {home.Path (), true, noBus}, "host");
	ASSERT_TRUE (host.WaitForOutput (shownText, startTimeout)) << host.Output ();
	host.Interrupt ();
	EXPECT_EQ (host.WaitForExit (30s), 0) << host.Output ();
}

// A folder the host keeps its data in that cannot be one (a file in its place or above it) ends
// the start with a message that names it, before WebKit's helpers could fail on it.
struct FolderCase {
	const char* name;
	// Makes the bad folder under the home folder; the variables that point the host there.
	std::vector<std::pair<std::string, std::string>> (*make) (const std::filesystem::path& home);
	const char* named; // the folder the message names, under the home folder
};

void WriteFileAt (const std::filesystem::path& file)
{
	std::filesystem::create_directories (file.parent_path ());
	std::ofstream (file) << "not a folder";
}

const FolderCase folderCases[] = {
	{"DataHomeBelowAFile",
	 [] (const std::filesystem::path& home) -> std::vector<std::pair<std::string, std::string>> {
		 WriteFileAt (home / "file");
		 return {{"XDG_DATA_HOME", (home / "file" / "data").string ()}};
	 },
	 "file/data/HomeScreenHost"},
	{"WebDataIsAFile",
	 [] (const std::filesystem::path& home) -> std::vector<std::pair<std::string, std::string>> {
		 WriteFileAt (home / "data" / "HomeScreenHost" / "WebData");
		 return {};
	 },
	 "data/HomeScreenHost/WebData"},
	{"CacheHomeIsAFile",
	 [] (const std::filesystem::path& home) -> std::vector<std::pair<std::string, std::string>> {
		 WriteFileAt (home / "cache");
		 return {};
	 },
	 "cache/HomeScreenHost"},
	{"ConfigHomeBelowAFile",
	 [] (const std::filesystem::path& home) -> std::vector<std::pair<std::string, std::string>> {
		 WriteFileAt (home / "file");
		 return {{"XDG_CONFIG_HOME", (home / "file" / "config").string ()}};
	 },
	 "file/config/HomeScreenHost"},
};

class HostDataFolders : public testing::TestWithParam<FolderCase> {};

TEST_P (HostDataFolders, ABadFolderEndsTheStartWithAMessageThatNamesIt)
{
	const FolderCase& folder = GetParam ();
	TemporaryFolder home ("host-folders");
	std::string shots = (home.Path () / "shots").string ();
	HostRun run ({"--screenshots", shots}, {home.Path (), true, std::nullopt, folder.make (home.Path ())}, "host");
	std::optional<int> exitCode = run.WaitForExit (60s);
	ASSERT_TRUE (exitCode.has_value ()) << run.Output ();
	EXPECT_EQ (*exitCode, 1) << run.Output ();
	std::string output = run.Output ();
	EXPECT_NE (output.find ("cannot keep its data"), std::string::npos) << output;
	EXPECT_NE (output.find ((home.Path () / folder.named).string ()), std::string::npos) << output;
	EXPECT_EQ (output.find ("readPIDFromPeer"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P (HostApplication, HostDataFolders, testing::ValuesIn (folderCases),
						  [] (const testing::TestParamInfo<FolderCase>& info) {
							  return std::string (info.param.name);
						  });

// Run under `dbus-run-session` (CTest does): a private session bus, never the user's.
TEST (HostApplicationOverSessionBus, ASecondStartPresentsTheFirstWindowAndEnds)
{
	if (std::getenv ("HOMESCREEN_PRIVATE_SESSION_BUS") == nullptr)
		GTEST_SKIP () << "needs a private session bus (dbus-run-session)";
	TemporaryFolder home ("host-single");
	HostRun first ({}, {home.Path ()}, "first");
	ASSERT_TRUE (first.WaitForOutput (shownText, startTimeout)) << first.Output ();

	// Its options do not matter: the open window is what the user gets.
	HostRun second ({"--inspector"}, {home.Path ()}, "second");
	EXPECT_EQ (second.WaitForExit (20s), 0) << second.Output ();
	EXPECT_NE (second.Output ().find ("The home screen is open already"), std::string::npos) << second.Output ();
	EXPECT_EQ (second.Output ().find (shownText), std::string::npos) << second.Output ();
	EXPECT_TRUE (first.WaitForOutput ("Started again: the open window comes to the front", 20s)) << first.Output ();

	// A screenshot run is not handed over to the open window: it makes its own.
	HostRun screenshots ({"--screenshots", (home.Path () / "shots").string ()}, {home.Path ()}, "screenshots");
	EXPECT_TRUE (screenshots.WaitForOutput (shownText, startTimeout)) << screenshots.Output ();
	screenshots.Interrupt ();
	EXPECT_TRUE (screenshots.WaitForExit (30s).has_value ()) << screenshots.Output ();

	ASSERT_TRUE (first.IsRunning ()) << first.Output ();
	first.Interrupt ();
	EXPECT_EQ (first.WaitForExit (30s), 0) << first.Output ();
}

}

int main (int argc, char** argv)
{
	testing::InitGoogleTest (&argc, argv);
	try {
		auto display = HS::Integration::PrepareDisplay (true);
		return RUN_ALL_TESTS ();
	} catch (const std::exception& error) {
		std::cerr << "The host application tests cannot run: " << error.what () << "\n";
		return 1;
	}
}
