// Reports reach GLib's structured log. GLib takes one writer per process and keeps it, so this
// executable of its own installs a recording writer before any test runs; it passes messages on
// to GLib's default writer whenever no test is recording.
#include "KR/Assert.hpp"
#include "KR/CallbackGuard.hpp"
#include "KR/FunctionRunnable.hpp"
#include "KR/Guid.hpp"
#include "KR/MessageLoopExecutor.hpp"
#include "KR/RunnableTask.hpp"
#include "LD/Resources.hpp"
#include "Services/ProductDescriptor.hpp"
#include "Support/TemporaryFolder.hpp"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One message as the writer received it, with its fields copied, because GLib's own field array is
// valid only during the call.
struct Entry {
	GLogLevelFlags level;
	std::map<std::string, std::string> fields;
};

// Null while no test records; otherwise it points to the list that lives in Logged.
std::vector<Entry>* recording = nullptr;

GLogWriterOutput Record (GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
	if (recording == nullptr)
		return g_log_writer_default (level, fields, count, data);
	Entry entry {level, {}};
	// A negative length marks a zero-terminated string; otherwise the length counts the bytes,
	// which need not end in a zero.
	for (gsize i = 0; i < count; ++i)
		entry.fields[fields[i].key] = fields[i].length < 0
										  ? std::string (static_cast<const char*> (fields[i].value))
										  : std::string (static_cast<const char*> (fields[i].value), fields[i].length);
	recording->push_back (std::move (entry));
	return G_LOG_WRITER_HANDLED;
}

// The constant exists for its initializer, which runs before main and so before any test can log.
// The pointer above is already null by then, as it needs no code to initialize.
const bool writerInstalled = [] {
	g_log_set_writer_func (Record, nullptr, nullptr);
	return true;
}();

// What the log received while `action` ran.
std::vector<Entry> Logged (const std::function<void ()>& action)
{
	std::vector<Entry> entries;
	// The list is a local, so the pointer is cleared again before returning. Calls must not be
	// nested: the inner one would end the recording of the outer one.
	recording = &entries;
	action ();
	recording = nullptr;
	return entries;
}

// An absent field gives nullopt, which keeps it apart from a field that is there but empty.
std::optional<std::string> Field (const Entry& entry, const std::string& key)
{
	auto found = entry.fields.find (key);
	return found != entry.fields.end () ? std::optional (found->second) : std::nullopt;
}

bool EndsWith (const std::string& text, const std::string& end)
{
	// The length is compared first because the subtraction is unsigned and would wrap for a text
	// shorter than the end.
	return text.size () >= end.size () && text.compare (text.size () - end.size (), end.size (), end) == 0;
}

// A named function, as the table below expects its name both in CODE_FUNC and in the message.
void WarnHere ()
{
	KR_WARNING ("%T is %d", "the answer", 42);
}

void TellHere ()
{
	KR_MESSAGE ("worth %T", "telling");
}

struct Case {
	const char* name;
	std::function<void ()> report;
	std::optional<std::string> domain; // none: no domain field at all
	GLogLevelFlags level;
	std::string file;	  // the end of CODE_FILE
	std::string function; // the end of CODE_FUNC
	std::string text;	  // the end of MESSAGE
};

TEST (StructuredLog, AReportCarriesItsLibrarysDomainLevelAndPlace)
{
	Testing::TemporaryFolder folder ("log");
	const std::filesystem::path brokenConfiguration = folder.Path () / "host.ini";
	// Closed at the end of the statement, so the text is on disk when the descriptor reads it. The
	// line is neither a group nor a key with a value, which makes parsing fail.
	std::ofstream (brokenConfiguration) << "this is [not a key file\n";

	// The first three reports arise inside a library and must carry its domain; the last two arise
	// in this file, which belongs to none, and must carry no domain field.
	const Case cases[] = {
		{"broken contract in KR", [] { KR::Guid ("not a guid"); }, "KR", G_LOG_LEVEL_CRITICAL, "KR/Guid.cpp",
		 "ParseOrReport", "assertion failed in KR::{anonymous}::ParseOrReport: malformed Guid text \"not a guid\""},
		{"warning in LD", [] { LDGetIndString (7, 3, 987654); }, "LD", G_LOG_LEVEL_WARNING, "LD/Resources.cpp",
		 "LDGetIndString", "warning in LDGetIndString: no string 7/3 in resource module 987654"},
		{"warning in the host", [&] { Host::ProductDescriptor descriptor (brokenConfiguration); }, "Host",
		 G_LOG_LEVEL_WARNING, "Services/ProductDescriptor.cpp", "ProductDescriptor::ProductDescriptor",
		 ": host configuration \"" + brokenConfiguration.string () + "\": "},
		{"warning in code of no library", WarnHere, std::nullopt, G_LOG_LEVEL_WARNING, "Log/StructuredLogTests.cpp",
		 "WarnHere", "warning in {anonymous}::WarnHere: the answer is 42"},
		{"message", TellHere, std::nullopt, G_LOG_LEVEL_MESSAGE, "Log/StructuredLogTests.cpp", "TellHere",
		 "message in {anonymous}::TellHere: worth telling"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		std::vector<Entry> entries = Logged (c.report);
		ASSERT_EQ (entries.size (), 1u);
		const Entry& entry = entries[0];
		// The mask drops flag bits, such as the one for fatal messages, that GLib keeps in the
		// same value.
		EXPECT_EQ (entry.level & G_LOG_LEVEL_MASK, c.level);
		// Both sides are optional, so a case without a domain passes only if the field is absent,
		// not if it is empty.
		EXPECT_EQ (Field (entry, "GLIB_DOMAIN"), c.domain);
		EXPECT_PRED2 (EndsWith, Field (entry, "CODE_FILE").value_or (""), c.file);
		EXPECT_PRED2 (EndsWith, Field (entry, "CODE_FUNC").value_or (""), c.function);
		std::string line = Field (entry, "CODE_LINE").value_or ("");
		// A missing or non-numeric line becomes 0 and fails here.
		EXPECT_GT (std::atoi (line.c_str ()), 0);
		// The message starts with the place, as a reader of standard error needs it.
		std::string message = Field (entry, "MESSAGE").value_or ("");
		EXPECT_EQ (message.rfind (Field (entry, "CODE_FILE").value_or ("?") + ":" + line + ": ", 0), 0u) << message;
		// Looked for anywhere, because in the host's case the parser's own words follow the
		// expected text.
		EXPECT_NE (message.find (c.text), std::string::npos) << message;
		EXPECT_TRUE (Field (entry, "PRIORITY").has_value ());
	}
}

TEST (StructuredLog, AnInstalledReporterTakesTheReportsUntilTheDefaultIsBack)
{
	std::vector<KR::AssertImpl::Report> reports;
	auto previous = KR::AssertImpl::SetReporter ([&] (const auto& report) { reports.push_back (report); });
	std::vector<Entry> whileInstalled = Logged ([] { LDGetIndString (7, 3, 987654); });
	KR::AssertImpl::SetReporter (previous);
	// The same call as above, so the reporter is the only difference between the two recordings.
	std::vector<Entry> afterwards = Logged ([] { LDGetIndString (7, 3, 987654); });

	EXPECT_TRUE (whileInstalled.empty ());
	ASSERT_EQ (reports.size (), 1u);
	EXPECT_EQ (reports[0].domain, "LD");
	EXPECT_EQ (reports[0].function, "LDGetIndString");
	ASSERT_EQ (afterwards.size (), 1u);
	EXPECT_EQ (Field (afterwards[0], "GLIB_DOMAIN"), "LD");
}

TEST (StructuredLog, AThrowingReporterStillLeavesTheReportInTheLog)
{
	// The exception must not leave KR_WARNING: it would escape from Logged and fail the test
	// before the entries are looked at.
	auto previous = KR::AssertImpl::SetReporter ([] (const auto&) { throw std::runtime_error ("reporter broke"); });
	std::vector<Entry> entries = Logged ([] { KR_WARNING ("still goes on"); });
	KR::AssertImpl::SetReporter (previous);
	ASSERT_EQ (entries.size (), 1u);
	EXPECT_PRED2 (EndsWith, Field (entries[0], "MESSAGE").value_or (""), ": still goes on");
}

TEST (StructuredLog, AGuardedCallbackReportsAsItsCaller)
{
	std::vector<Entry> here =
		Logged ([] { KR_GUARDED ("a test callback", [] { throw std::runtime_error ("it broke"); }); });
	// A deferred task that throws is stopped by the same guard inside the root library.
	std::vector<Entry> deferred = Logged ([] {
		// The task runs from the message loop and not in this call, so the loop has to turn while
		// the log is still being recorded.
		KR::MessageLoopExecutor ().Execute (KR::RunnableTask (
			std::make_unique<KR::FunctionRunnable> ([] { throw std::runtime_error ("no such project"); })));
		// FALSE means not to wait: the loop ends as soon as an iteration finds nothing to
		// dispatch.
		while (g_main_context_iteration (nullptr, FALSE)) {
		}
	});

	ASSERT_EQ (here.size (), 1u);
	EXPECT_EQ (Field (here[0], "GLIB_DOMAIN"), std::nullopt);
	EXPECT_PRED2 (EndsWith, Field (here[0], "CODE_FILE").value_or (""), "Log/StructuredLogTests.cpp");
	EXPECT_PRED2 (EndsWith, Field (here[0], "MESSAGE").value_or (""), ": a test callback: it broke");
	ASSERT_EQ (deferred.size (), 1u);
	// The guard that caught this one is compiled into the library, so the report carries the
	// library's domain and file, unlike the one above.
	EXPECT_EQ (Field (deferred[0], "GLIB_DOMAIN"), "KR");
	EXPECT_PRED2 (EndsWith, Field (deferred[0], "CODE_FILE").value_or (""), "KR/Runnables.cpp");
	EXPECT_PRED2 (EndsWith, Field (deferred[0], "MESSAGE").value_or (""), ": deferred task failed: no such project");
}

}
