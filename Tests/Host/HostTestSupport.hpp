/*
 * Gives the host tests their surroundings: a private folder with its own preferences file, ways to
 * run the GLib main loop, a small HTTP client and dialogs that record and answer. Work in the host
 * finishes through the main loop, so a test starts something and then calls one of the loop
 * helpers until a condition holds or a time has passed. Fetch is built on the same helper. The
 * recorders note a question first and then take the next prepared answer, with an empty queue
 * meaning that the user cancelled.
 */
#pragma once

#include "Account/ILoginDialogs.hpp"
#include "KR/GLibHandles.hpp"
#include "KR/Pref/PreferencesFile.hpp"
#include "Projects/IProjectDialogs.hpp"
#include "Projects/ProjectOpener.hpp"
#include "Services/WindowGate.hpp"

#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <algorithm>

#include <unistd.h>

namespace HostTesting {

// A fresh folder per test, with the preferences file inside it.
class TemporaryFolder final {
public:
	// Works only inside a running test, because the folder is named after it. The process id keeps
	// parallel test programs apart, and the slash in a name such as Host/HomeScreenContent becomes
	// an underscore, since it would otherwise make nested folders.
	TemporaryFolder ()
	{
		const auto* test = testing::UnitTest::GetInstance ()->current_test_info ();
		std::string name = std::string ("hs-host-") + std::to_string (::getpid ()) + "-" + test->test_suite_name () +
						   "-" + test->name ();
		for (char& c : name)
			if (c == '/')
				c = '_';
		path = std::filesystem::temp_directory_path () / name;
		// Process ids are used again, so a run that was broken off may have left a folder with
		// this very name.
		std::filesystem::remove_all (path);
		std::filesystem::create_directories (path);
		// The path is a setting of the whole process, so two of these objects should not be alive
		// at once: the later one takes over the preferences.
		KRPref::SetPreferencesFile (path / "config" / "preferences.ini");
	}
	~TemporaryFolder ()
	{
		KRPref::SetPreferencesFile ({});
		std::error_code error;
		// The overload with an error code reports a failed removal without throwing, as an
		// exception leaving a destructor would end the program.
		std::filesystem::remove_all (path, error);
	}
	TemporaryFolder (const TemporaryFolder&) = delete;
	TemporaryFolder& operator= (const TemporaryFolder&) = delete;

	std::filesystem::path path;
};

// Runs the default main context until the condition holds or the time is up.
inline bool RunMainLoopUntil (const std::function<bool ()>& done,
							  std::chrono::milliseconds timeout = std::chrono::seconds (20))
{
	// The steady clock is not moved by changes of the system time. The condition is tested before
	// the time, so one that already holds succeeds even with a timeout of zero.
	auto end = std::chrono::steady_clock::now () + timeout;
	while (!done ()) {
		if (std::chrono::steady_clock::now () > end)
			return false;
		// Does not block when nothing is ready. A blocking call could sleep past the timeout if no
		// source ever fired.
		g_main_context_iteration (nullptr, FALSE);
		// Sleeps a millisecond only when the loop is idle: waiting work runs at full speed, and an
		// empty loop does not use up a processor.
		if (!g_main_context_pending (nullptr))
			g_usleep (1000);
	}
	return true;
}

// Runs the main loop until the project commands given so far have done their work: their
// windows are closed and their files looked at.
inline bool SettleProjectCommands (const Host::ProjectOpener& opener)
{
	// Both conditions are needed, since a command may have closed its window while its file is
	// still being looked at.
	return RunMainLoopUntil ([&] { return !Host::WindowGate::Shared ().IsHeld () && !opener.IsOpening (); });
}

// Lets pending sources run for a while (to see that nothing more happens).
inline void RunMainLoopFor (std::chrono::milliseconds time)
{
	// Takes the full time even if nothing happens, and runs at most one iteration per millisecond,
	// which is coarse enough to matter when many sources are waiting.
	auto end = std::chrono::steady_clock::now () + time;
	while (std::chrono::steady_clock::now () < end) {
		g_main_context_iteration (nullptr, FALSE);
		g_usleep (1000);
	}
}

// The files in a folder (names), hidden ones included.
inline std::vector<std::string> FilesIn (const std::filesystem::path& folder)
{
	std::vector<std::string> names;
	std::error_code error;
	// With the error code, a folder that does not exist gives an empty list and no exception.
	// Tests that expect no files therefore pass whether or not the folder was made.
	for (const auto& item : std::filesystem::directory_iterator (folder, error))
		names.push_back (item.path ().filename ().string ());
	// Directories are listed in no fixed order, so sorting makes results comparable.
	std::sort (names.begin (), names.end ());
	return names;
}

// A status of 0 with a text in `error` means that no answer came. An HTTP failure such as 404 is
// an ordinary answer with its status set.
struct HttpAnswer {
	guint status = 0;
	std::string body;
	std::map<std::string, std::string> headers;
	std::string error;
};

// One request to a server on this thread's main loop.
// `method` nullptr is GET.
inline HttpAnswer Fetch (const std::string& url, const char* method = nullptr,
						 const std::map<std::string, std::string>& requestHeaders = {})
{
	HttpAnswer answer;
	auto session = KR::GObjectHandle<SoupSession>::Adopt (soup_session_new ());
	auto message = KR::GObjectHandle<SoupMessage>::Adopt (
		soup_message_new (method != nullptr ? method : SOUP_METHOD_GET, url.c_str ()));
	// The library returns null for an address it cannot parse, and no request is sent then.
	if (!message) {
		answer.error = "bad address";
		return answer;
	}
	for (const auto& [name, value] : requestHeaders)
		soup_message_headers_replace (soup_message_get_request_headers (message.Get ()), name.c_str (), value.c_str ());
	// The callback is a plain C function that cannot capture, so it reaches these values through
	// the data pointer.
	struct State {
		KR::GBytesHandle bytes;
		KR::GErrorHandle error;
		bool done = false;
	} state;
	soup_session_send_and_read_async (
		session.Get (), message.Get (), G_PRIORITY_DEFAULT, nullptr,
		[] (GObject* source, GAsyncResult* result, gpointer data) {
			auto* s = static_cast<State*> (data);
			// The finish call hands over the bytes, or null and an error. `done` is set either
			// way, so a failed request ends the wait as well.
			s->bytes.Reset (soup_session_send_and_read_finish (SOUP_SESSION (source), result, s->error.Out ()));
			s->done = true;
		},
		&state);
	RunMainLoopUntil ([&] { return state.done; });
	if (state.bytes) {
		gsize size = 0;
		const char* data = static_cast<const char*> (g_bytes_get_data (state.bytes.Get (), &size));
		// An empty body may come with a null data pointer, which must not reach assign, hence the
		// empty string with size 0.
		answer.body.assign (data != nullptr ? data : "", size);
	}
	if (state.error)
		answer.error = state.error->message;
	answer.status = soup_message_get_status (message.Get ());
	SoupMessageHeadersIter iter;
	const char* name = nullptr;
	const char* value = nullptr;
	soup_message_headers_iter_init (&iter, soup_message_get_response_headers (message.Get ()));
	while (soup_message_headers_iter_next (&iter, &name, &value)) {
		std::string key = name;
		// Header names ignore case in HTTP, so tests look them up in lower case, such as
		// content-type. Of a repeated header only the last value is kept.
		for (char& c : key)
			c = g_ascii_tolower (c);
		answer.headers[key] = value;
	}
	return answer;
}

// Records what the project services showed and answers their questions from queues.
class RecordingProjectDialogs final : public Host::IProjectDialogs {
public:
	std::optional<std::filesystem::path> ChooseProjectFile (const std::filesystem::path& startFolder) override
	{
		// Recorded before the queue is looked at, so a cancelled question is counted too.
		chooseFolders.push_back (startFolder);
		if (chosenFiles.empty ())
			return std::nullopt;
		auto next = chosenFiles.front ();
		chosenFiles.pop_front ();
		return next;
	}
	std::optional<Host::SharedProjectRequest> AskForSharedProject (const KR::UniString& problem) override
	{
		sharedProblems.push_back (problem.ToUtf8 ());
		if (sharedAnswers.empty ())
			return std::nullopt;
		auto next = sharedAnswers.front ();
		sharedAnswers.pop_front ();
		return next;
	}
	void ShowOpenedProject (const Host::OpenedProject& project) override { opened.push_back (project); }
	void ShowError (const KR::UniString& message) override { errors.push_back (message.ToUtf8 ()); }

	// A queued nullopt cancels one question and lets later ones be answered, while an empty queue
	// cancels all that follow.
	std::deque<std::optional<std::filesystem::path>> chosenFiles;
	std::deque<std::optional<Host::SharedProjectRequest>> sharedAnswers;
	std::vector<std::filesystem::path> chooseFolders;
	std::vector<std::string> sharedProblems;
	std::vector<Host::OpenedProject> opened;
	std::vector<std::string> errors;
};

// Keeps the name and the problem text of each question as a pair, so a test can follow a sign-in
// attempt by attempt.
class RecordingLoginDialogs final : public Host::ILoginDialogs {
public:
	std::optional<Host::Credentials> AskForCredentials (const KR::UniString& userName,
														const KR::UniString& problem) override
	{
		asked.push_back ({userName.ToUtf8 (), problem.ToUtf8 ()});
		if (answers.empty ())
			return std::nullopt;
		auto next = answers.front ();
		answers.pop_front ();
		return next;
	}
	void ShowAccountDetails (const KR::UniString& userName, const KR::UniString& signedInSince) override
	{
		details.push_back (userName.ToUtf8 ());
		detailsSince.push_back (signedInSince.ToUtf8 ());
	}

	std::deque<std::optional<Host::Credentials>> answers;
	std::vector<std::pair<std::string, std::string>> asked;
	std::vector<std::string> details;
	std::vector<std::string> detailsSince;
};

}
