/*
 * Checks that script calls made on an ExtensionPage become the right calls on a log writer.
 * CallFromPage takes the JSON list of arguments and gives back a reply, while Call hands over one
 * ready argument and lets the extension's exception reach the test. The writer keeps each call as
 * a line of text, which the tests compare whole. The last test puts two extensions on one page and
 * shows that logging alone starts no project operation.
 */
#include "ExtensionPage.hpp"
#include "Support/Fakes/RecordingLogWriter.hpp"
#include "Support/Fakes/RecordingProjectOperations.hpp"

#include "WebApp/LoggingExtension.hpp"
#include "WebApp/ProjectOperationsExtension.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace HS;
using namespace HS::Testing;

class WebAppLoggingExtension : public testing::Test {
protected:
	// Declared before page because the extension is built on it; members are destroyed in reverse
	// order, so the page goes first.
	RecordingLogWriter writer;
	ExtensionPage page {std::make_unique<LoggingExtension> (writer)};
};

TEST_F (WebAppLoggingExtension, PassesEachEventToItsOwnWriterCall)
{
	// Blanks in a name must survive, so [0," Villa "] gives ' Villa ' in the entry, and the last
	// row's argument must leave no trace.
	struct Case {
		const char* function;
		const char* arguments;
		const char* entry;
	} cases[] = {
		{"logProjectAction", R"(["OpenProject"])", "LogProjectAction 'OpenProject'"},
		{"logSampleProjectDownload", R"([0," Villa "])", "LogSampleProjectDownload 0 ' Villa '"},
		{"logOpenOnlineCourse", R"([12,"BIM basics"])", "LogOpenOnlineCourse 12 'BIM basics'"},
		{"logOpenNews", R"([7,"Release",1])", "LogOpenNews 7 'Release' 1"},
		{"logOpenNews", R"([8,"Update",0])", "LogOpenNews 8 'Update' 0"},
		{"logDiscoverMoreOnlineCourses", "[]", "LogDiscoverMoreOnlineCourses"},
		{"logDiscoverMoreSampleProjects", R"(["ignored"])", "LogDiscoverMoreSampleProjects"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.function);
		// Without this the entry of the previous row would still be there and the comparison below
		// would fail.
		writer.entries.clear ();
		WB::ScriptCallReply reply = page.CallFromPage (c.function, c.arguments);
		EXPECT_TRUE (reply.resolved);
		EXPECT_EQ (reply.text, "undefined");
		EXPECT_EQ (writer.entries, std::vector<std::string> {c.entry});
	}
}

TEST_F (WebAppLoggingExtension, AMissingArgumentOrItemLogsNothing)
{
	RecordedReports reports;
	// An array that is too short, such as [3] where an id and a name are needed, is reported and
	// then throws; a missing argument or a null item throws without a report.
	struct Case {
		const char* function;
		const char* argument; // "" for none
		bool precondition;	  // whether GetValue reports reading past the array
	} cases[] = {
		{"logProjectAction", "", false},		   {"logSampleProjectDownload", "", false},
		{"logSampleProjectDownload", "[3]", true}, {"logOpenOnlineCourse", "[3,null]", false},
		{"logOpenNews", R"([3,"Title"])", true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (std::string (c.function) + " " + c.argument);
		reports.reports.clear ();
		EXPECT_THROW (page.Call (c.function, c.argument), KR::NullReferenceException);
		if (c.precondition) {
			// ASSERT rather than EXPECT, because the next lines index the first report.
			ASSERT_EQ (reports.reports.size (), 1u);
			EXPECT_EQ (reports.reports[0].kind, KR::AssertImpl::Kind::Precondition);
			EXPECT_EQ (reports.reports[0].text, "index < array.GetSize ()");
			EXPECT_NE (reports.reports[0].function.find ("GetValue"), std::string::npos);
		} else {
			EXPECT_TRUE (reports.reports.empty ());
		}
	}
	// The entries are not cleared between rows, so one check covers them all.
	EXPECT_TRUE (writer.entries.empty ());
}

TEST (WebAppLoggingBeforeProjectOperations, TheActionIsLoggedBeforeTheProjectOperationRuns)
{
	RecordingLogWriter writer;
	RecordingProjectOperations operations;
	std::vector<std::unique_ptr<IHostAppExtension>> extensions;
	extensions.push_back (std::make_unique<ProjectOperationsExtension> (operations));
	extensions.push_back (std::make_unique<LoggingExtension> (writer));
	ExtensionPage page (std::move (extensions));

	// The page's newProject: log first, then the command.
	page.CallFromPage ("logProjectAction", R"(["NewProject"])");
	// This has to be checked between the two calls: the two recorders are separate and cannot show
	// afterwards which was called first.
	EXPECT_TRUE (operations.calls.empty ());
	page.CallFromPage ("newProject");
	EXPECT_EQ (writer.entries, std::vector<std::string> {"LogProjectAction 'NewProject'"});
	EXPECT_EQ (operations.calls, std::vector<std::string> {"NewProject"});
}

}
