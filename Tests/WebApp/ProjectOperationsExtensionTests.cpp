/*
 * Checks how page calls turn into project operations on the host. The three plain commands must
 * reach the host whatever arguments they get, while openExistingProject has to turn a JSON list
 * into ProjectFile objects. Such a list goes through whole or not at all: one bad element means
 * the host is not called.
 */
#include "ExtensionPage.hpp"
#include "Support/Fakes/RecordingProjectOperations.hpp"

#include "WebApp/ProjectOperationsExtension.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace HS;
using namespace HS::Testing;

class WebAppProjectOperationsExtension : public testing::Test {
protected:
	// Must come before page, whose extension calls it.
	RecordingProjectOperations operations;
	ExtensionPage page {std::make_unique<ProjectOperationsExtension> (operations)};
};

TEST_F (WebAppProjectOperationsExtension, CommandsIgnoreTheirArgumentAndReturnNothing)
{
	struct Case {
		const char* function;
		const char* call;
	} cases[] = {
		{"newProject", "NewProject"},
		{"openProject", "BrowseProject"},
		{"openSyncoraProject", "JoinSyncoraProject"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.function);
		// No argument, one number and a mixed pair must all lead to the same single call.
		for (const char* arguments : {"[]", "[1]", R"(["a",{"b":2}])"}) {
			operations.calls.clear ();
			WB::ScriptCallReply reply = page.CallFromPage (c.function, arguments);
			EXPECT_TRUE (reply.resolved);
			EXPECT_EQ (reply.text, "undefined");
			EXPECT_EQ (operations.calls, std::vector<std::string> {c.call});
		}
	}
}

TEST_F (WebAppProjectOperationsExtension, OpensEveryFileOnceInArrayOrderWithItsRecoveryFlag)
{
	// The outer array is the argument list and the inner one is the file list. The two raw strings
	// join into one JSON text, with the keys in both orders to show that their order does not
	// matter.
	WB::ScriptCallReply reply =
		page.CallFromPage ("openExistingProject",
						   R"([[{"isRecovery":0,"path":"/projects/a.pln"},{"path":"/projects/b.pln","isRecovery":1},)"
						   R"({"isRecovery":2,"path":"/projects/c d.pln"}]])");
	EXPECT_TRUE (reply.resolved);
	// One call with three files, not three calls. ASSERT stops the test here, since the lines
	// below index into the result.
	ASSERT_EQ (operations.opened.size (), 1u);
	const std::vector<ProjectFile>& files = operations.opened[0];
	ASSERT_EQ (files.size (), 3u);
	EXPECT_FALSE (files[0].IsRecovery ());
	EXPECT_EQ (files[0].Path (), FL::Location (KR::UniString ("/projects/a.pln")));
	EXPECT_TRUE (files[1].IsRecovery ());
	EXPECT_EQ (files[1].Path (), FL::Location (KR::UniString ("/projects/b.pln")));
	// Only 1 means the recovery copy.
	EXPECT_FALSE (files[2].IsRecovery ());
	EXPECT_EQ (files[2].Path (), FL::Location (KR::UniString ("/projects/c d.pln")));
}

TEST_F (WebAppProjectOperationsExtension, AnEmptyListStillReachesTheHost)
{
	// An empty list is a valid request, so the host gets one call with no files instead of none.
	EXPECT_TRUE (page.CallFromPage ("openExistingProject", "[[]]").resolved);
	ASSERT_EQ (operations.opened.size (), 1u);
	EXPECT_TRUE (operations.opened[0].empty ());
}

TEST_F (WebAppProjectOperationsExtension, ABadElementOpensNothing)
{
	// A null element or null path gives the null exception. An absent key, an element that is not
	// an object, or an object in place of the list gives the illegal reference one. Several rows
	// begin with a valid file, which must not be opened either.
	struct Case {
		const char* argument; // "" for none
		bool nullReference;	  // else KR::IllegalReferenceException
	} cases[] = {
		{"", true},
		{R"([{"isRecovery":0,"path":"/a.pln"},null])", true},
		{R"([{"isRecovery":0,"path":null}])", true},
		{R"([{"isRecovery":0,"path":"/a.pln"},{"isRecovery":0}])", false},
		{R"([{"path":"/a.pln"}])", false},
		{R"([{"isRecovery":0,"path":"/a.pln"},"/b.pln"])", false},
		{R"({"isRecovery":0,"path":"/a.pln"})", false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.argument);
		if (c.nullReference)
			EXPECT_THROW (page.Call ("openExistingProject", c.argument), KR::NullReferenceException);
		else
			EXPECT_THROW (page.Call ("openExistingProject", c.argument), KR::IllegalReferenceException);
	}
	// Checked after all rows, as none of them may reach the host.
	EXPECT_TRUE (operations.opened.empty ());
}

}
