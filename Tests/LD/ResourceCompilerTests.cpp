// The build-time check of resource files: a bad file stops the build with its name and reason.
#include "Support/FileContents.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One run of the compiler: strings and dialog are the texts written to the input files, and
// expectedMessage is a part of the output the failed run must print. A null expectedMessage means
// the run must succeed. The name becomes both the test's name and part of its folder's name.
struct CompilerCase {
	const char* name;
	const char* strings;
	const char* dialog;
	const char* expectedMessage;
};

// The contract the inputs are checked against. List 31004 needs two texts, the first holding %T,
// and list 31512 one text holding {0}. Dialog 30000 needs a SimpleTab as item 1 and a LinkText as
// item 2, and no item may lie in its "free" area.
constexpr const char* Requirements = R"({
	"strings": { "31004": ["%T", ""], "31512": ["{0}"] },
	"dialogs": { "30000": { "items": { "1": "SimpleTab", "2": "LinkText" }, "free": [0, 0, 150, 100] } }
})";
// The second text of 31004 holds "%%" although its requirement is empty, so the good case also
// shows that a doubled percent sign is not taken for a placeholder.
constexpr const char* GoodStrings = R"({ "31004": ["Hello %T", "Plain 100%%"], "31512": ["Open {0} projects"] })";
// Both items keep clear of the free area [0, 0, 150, 100]: item 1 starts at x = 151, just right of
// it, and item 2 at y = 200, well below it.
constexpr const char* GoodDialog = R"({ "size": [400, 300], "items": [
	{ "item": 1, "kind": "SimpleTab", "rect": [151, 0, 200, 200], "tabItems": 1 },
	{ "item": 2, "kind": "LinkText", "rect": [0, 200, 100, 16] } ] })";

// The three suites share this fixture but differ in their case type, hence the template. A case
// type must have a name that can be appended to a string. Since the base depends on Case, the
// fixture itself has to write this->GetParam ().
template <class Case> class CompilerRun : public ::testing::TestWithParam<Case> {
protected:
	void SetUp () override
	{
#ifndef HS_RESOURCE_COMPILER
		GTEST_SKIP () << "the resource compiler's location is not known to this build";
#endif
		// The process id keeps test processes that run at the same time apart. A case name may
		// recur in another suite, as ItemMissing does, but tests of one process run one after
		// another and TearDown removes the folder in between.
		folder = fs::temp_directory_path () /
				 ("hs-resources-" + std::to_string (::getpid ()) + "-" + this->GetParam ().name);
		fs::create_directories (folder);
	}
	void TearDown () override
	{
		fs::remove_all (folder);
	}

	// The file's name matters as well as its content, since the expected messages begin with names
	// such as "en.json".
	fs::path Write (const std::string& name, const char* content)
	{
		fs::path file = folder / name;
		// The stream is a temporary, so it is flushed and closed at the end of this statement,
		// before the compiler can open the file.
		std::ofstream (file) << content;
		return file;
	}

	// Writes the three inputs, runs the compiler through the shell and returns its exit code with
	// everything it printed. The outputs stay in the folder for the test to look at.
	std::pair<int, std::string> Run (const std::string& requirements, const char* strings, const char* dialog,
									 const std::string& extraArguments)
	{
		// Each path stands in single quotes so that a space in it does not split the argument. The
		// extra arguments are appended as they are, so callers quote their own paths. The final
		// 2>&1 brings standard error into the pipe, which would otherwise carry standard output
		// alone.
		std::string command = std::string ("'") + HS_RESOURCE_COMPILER + "' --requirements '" +
							  Write ("Requirements.json", requirements.c_str ()).string () + "' --strings '" +
							  Write ("en.json", strings).string () + "' --dialog '" +
							  Write ("30000.json", dialog).string () + "' --output '" + (folder / "out.cpp").string () +
							  "' --header '" + (folder / "out.hpp").string () + "' " + extraArguments + " 2>&1";
		std::string output;
		FILE* pipe = ::popen (command.c_str (), "r");
		std::array<char, 256> buffer;
		// Each call takes at most 255 characters, so a longer line arrives in pieces that are
		// joined again here. Reading to the end before closing keeps the compiler from blocking on
		// a full pipe.
		while (std::fgets (buffer.data (), buffer.size (), pipe) != nullptr)
			output += buffer.data ();
		// Waits for the shell to end. The result is a wait status, not the exit code, which
		// WEXITSTATUS takes out of it.
		int status = ::pclose (pipe);
		return {WEXITSTATUS (status), output};
	}

	fs::path folder;
};

class LDResourceCompiler : public CompilerRun<CompilerCase> {
protected:
	std::pair<int, std::string> Compile () { return Run (Requirements, GetParam ().strings, GetParam ().dialog, ""); }
};

TEST_P (LDResourceCompiler, NamesTheFileAndTheReason)
{
	auto [code, output] = Compile ();
	// Without an expected message the run must succeed and leave its outputs; otherwise it must
	// fail and say why.
	if (GetParam ().expectedMessage == nullptr) {
		EXPECT_EQ (code, 0) << output;
		EXPECT_TRUE (fs::exists (folder / "out.cpp"));
		// The bytes themselves: a file as they stand and the assembler source that embeds it.
		EXPECT_TRUE (fs::exists (folder / "out.S"));
		// An assertion rather than an expectation, because file_size throws for a file that does
		// not exist.
		ASSERT_TRUE (fs::exists (folder / "out.bin"));
		EXPECT_GT (fs::file_size (folder / "out.bin"), 0u);
		return;
	}
	EXPECT_NE (code, 0);
	// Searching for a part leaves the compiler free to print a folder before the file's name or
	// more detail after the reason.
	EXPECT_NE (output.find (GetParam ().expectedMessage), std::string::npos) << output;
}

// Positions in the messages count from 1: in NotAText the number 5 is the second entry of list
// 31004, hence "31004/2". In ItemInTheNavigatorColumn item 2 starts at (20, 20), inside the free
// area of 150 by 100. The closing function makes the case names the test names, so they must be
// unique within the suite and hold no spaces.
INSTANTIATE_TEST_SUITE_P (
	Cases, LDResourceCompiler,
	::testing::Values (
		CompilerCase {"Good", GoodStrings, GoodDialog, nullptr},
		CompilerCase {"StringsDoNotParse", R"({ "31004": [ )", GoodDialog, "en.json: is not valid JSON"},
		CompilerCase {"StringListMissing", R"({ "31004": ["%T", ""] })", GoodDialog,
					  "en.json: string list 31512 is missing"},
		CompilerCase {"TooFewStrings", R"({ "31004": ["%T"], "31512": ["{0}"] })", GoodDialog,
					  "en.json: string list 31004 has 1 texts, the module reads 2"},
		CompilerCase {"WrongPlaceholder", R"({ "31004": ["%d", ""], "31512": ["{0}"] })", GoodDialog,
					  "en.json: string 31004/1 must hold the placeholders \"%T\" but holds \"%d\""},
		CompilerCase {"UnknownDirective", R"({ "31004": ["%s", ""], "31512": ["{0}"] })", GoodDialog,
					  "en.json: string 31004/1 has a \"%\""},
		CompilerCase {"NotAText", R"({ "31004": ["%T", 5], "31512": ["{0}"] })", GoodDialog,
					  "en.json: string 31004/2 is not a text"},
		CompilerCase {"DialogDoesNotParse", GoodStrings, "{", "30000.json: is not valid JSON"},
		CompilerCase {"ItemMissing", GoodStrings,
					  R"({ "size": [1, 1], "items": [ { "item": 1, "kind": "SimpleTab", "rect": [151, 0, 1, 1] } ] })",
					  "30000.json: item 2 (LinkText) is missing"},
		CompilerCase {"ItemOfWrongKind", GoodStrings, R"({ "size": [1, 1], "items": [
			{ "item": 1, "kind": "SimpleTab", "rect": [151, 0, 1, 1] },
			{ "item": 2, "kind": "Button", "rect": [0, 200, 1, 1] } ] })",
					  "30000.json: item 2 must be a LinkText, not a Button"},
		CompilerCase {"UnknownKind", GoodStrings,
					  R"({ "size": [1, 1], "items": [ { "item": 1, "kind": "Knob", "rect": [151, 0, 1, 1] } ] })",
					  "30000.json: item 1 has no known \"kind\""},
		CompilerCase {"ItemsOutOfOrder", GoodStrings,
					  R"({ "size": [1, 1], "items": [ { "item": 2, "kind": "Button", "rect": [151, 0, 1, 1] } ] })",
					  "30000.json: item 1 must be an object numbered 1"},
		CompilerCase {"ItemInTheNavigatorColumn", GoodStrings, R"({ "size": [1, 1], "items": [
			{ "item": 1, "kind": "SimpleTab", "rect": [151, 0, 1, 1] },
			{ "item": 2, "kind": "LinkText", "rect": [20, 20, 100, 16] } ] })",
					  "30000.json: item 2 lies in the area"}),
	[] (const ::testing::TestParamInfo<CompilerCase>& info) { return info.param.name; });

// The ids' names (--ids): every id the module reads has one C++ name, emitted as a constant.
struct NamesCase {
	const char* name;
	// JSON text that becomes the value of "names" in the requirements; it need not be an object,
	// as NoNames passes null.
	const char* names;
	const char* expected; // in the header when the run succeeds, else in the message
	bool succeeds;
};

// Names each id in Requirements once: both string lists, the dialog and its two items. The failing
// cases leave out, double or add a name.
constexpr const char* GoodNames = R"({ "strings": { "Tips": 31004, "Recent": 31512 },
	"dialogs": { "Main": { "id": 30000, "items": { "Tabs": 1, "Link": 2 } } } })";

class LDResourceNames : public CompilerRun<NamesCase> {};

TEST_P (LDResourceNames, EmitsConstantsOrNamesTheFault)
{
	std::string requirements (Requirements);
	// The last closing brace ends the outermost object, so the text inserted before it becomes a
	// member beside "strings" and "dialogs". For NoNames the result ends in "names": null }, which
	// must be reported as missing.
	requirements.insert (requirements.rfind ('}'), std::string (", \"names\": ") + GetParam ().names);
	auto [code, output] = Run (requirements, GoodStrings, GoodDialog, "--ids '" + (folder / "ids.hpp").string () + "'");
	if (!GetParam ().succeeds) {
		EXPECT_NE (code, 0);
		EXPECT_NE (output.find (GetParam ().expected), std::string::npos) << output;
		return;
	}
	// Stops here on failure, since there may be no header to read.
	ASSERT_EQ (code, 0) << output;
	std::string header = Testing::ReadFile (folder / "ids.hpp");
	EXPECT_NE (header.find (GetParam ().expected), std::string::npos) << header;
}

// The DialogItem text spans several lines and so fixes the layout too: Link, item 2, comes first
// in its namespace although Tabs is item 1. TwoNames gives 31004 both as Tips and as Hints;
// UnknownId names 31999, which Requirements does not hold.
INSTANTIATE_TEST_SUITE_P (
	Cases, LDResourceNames,
	::testing::Values (
		NamesCase {"StringList", GoodNames, "namespace Resources::StringLists {", true},
		NamesCase {"DialogItem", GoodNames, "namespace Resources::MainItems {\n\ninline constexpr short Link = 2;",
				   true},
		NamesCase {"Dialog", GoodNames, "inline constexpr short Main = 30000;", true},
		NamesCase {
			"Missing",
			R"({ "strings": { "Tips": 31004 }, "dialogs": { "Main": { "id": 30000, "items": { "Tabs": 1, "Link": 2 } } } })",
			"Requirements.json: string list 31512 has no name", false},
		NamesCase {
			"ItemMissing",
			R"({ "strings": { "Tips": 31004, "Recent": 31512 }, "dialogs": { "Main": { "id": 30000, "items": { "Tabs": 1 } } } })",
			"Main item 2 has no name", false},
		NamesCase {"TwoNames", R"({ "strings": { "Tips": 31004, "Hints": 31004, "Recent": 31512 }, "dialogs": {} })",
				   "string list 31004 has two names", false},
		NamesCase {"NotACppName", R"({ "strings": { "2Tips": 31004, "Recent": 31512 }, "dialogs": {} })",
				   "\"2Tips\" cannot name a string list: it is no C++ name", false},
		NamesCase {"UnknownId", R"({ "strings": { "Tips": 31004, "Recent": 31512, "Other": 31999 }, "dialogs": {} })",
				   "the string list name Other is for 31999, which the module does not read", false},
		NamesCase {"NoNames", "null", "\"names\" is missing", false}),
	[] (const ::testing::TestParamInfo<NamesCase>& info) { return info.param.name; });

// A data file that is missing, or a folder in its place, stops the build; nothing is embedded empty.
struct DataCase {
	const char* name;
	// Relative to the test's folder, and also the name the message must give.
	const char* file;
};

class LDResourceData : public CompilerRun<DataCase> {};

TEST_P (LDResourceData, AFileThatCannotBeReadIsNamed)
{
	// Gives the Folder case a path that exists but is a directory, despite its file-like name. The
	// Missing case ignores it.
	fs::create_directories (folder / "folder.html");
	auto [code, output] = Run (Requirements, GoodStrings, GoodDialog,
							   std::string ("--data 1 '") + (folder / GetParam ().file).string () + "'");
	EXPECT_NE (code, 0);
	EXPECT_NE (output.find (std::string (GetParam ().file) + ": cannot be read"), std::string::npos) << output;
	// A failed run must not leave a source file behind that a build could go on to compile.
	EXPECT_FALSE (fs::exists (folder / "out.cpp"));
}

INSTANTIATE_TEST_SUITE_P (Cases, LDResourceData,
						  ::testing::Values (DataCase {"Missing", "missing.html"}, DataCase {"Folder", "folder.html"}),
						  [] (const ::testing::TestParamInfo<DataCase>& info) { return info.param.name; });

}
