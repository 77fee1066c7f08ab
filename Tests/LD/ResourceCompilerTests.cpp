// The build-time check of resource files: a bad file stops the build with its name and reason.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CompilerCase {
	const char* name;
	const char* strings;
	const char* dialog;
	const char* expectedMessage;
};

constexpr const char* Requirements = R"({
	"strings": { "31004": ["%T", ""], "31512": ["{0}"] },
	"dialogs": { "30000": { "items": { "1": "SimpleTab", "2": "LinkText" }, "free": [0, 0, 150, 100] } }
})";
constexpr const char* GoodStrings = R"({ "31004": ["Hello %T", "Plain 100%%"], "31512": ["Open {0} projects"] })";
constexpr const char* GoodDialog = R"({ "size": [400, 300], "items": [
	{ "item": 1, "kind": "SimpleTab", "rect": [151, 0, 200, 200], "tabItems": 1 },
	{ "item": 2, "kind": "LinkText", "rect": [0, 200, 100, 16] } ] })";

class LDResourceCompilerTest : public ::testing::TestWithParam<CompilerCase> {
protected:
	void SetUp () override
	{
#ifndef HS_RESOURCE_COMPILER
		GTEST_SKIP () << "the resource compiler's location is not known to this build";
#endif
		folder = fs::temp_directory_path () / ("hs-resources-" + std::to_string (::getpid ()) + "-" + GetParam ().name);
		fs::create_directories (folder);
	}
	void TearDown () override { fs::remove_all (folder); }

	fs::path Write (const std::string& name, const char* content)
	{
		fs::path file = folder / name;
		std::ofstream (file) << content;
		return file;
	}

	// The compiler's exit code and what it printed.
	std::pair<int, std::string> Compile ()
	{
		std::string command = std::string ("'") + HS_RESOURCE_COMPILER + "' --requirements '" +
							  Write ("Requirements.json", Requirements).string () + "' --strings '" +
							  Write ("en.json", GetParam ().strings).string () + "' --dialog '" +
							  Write ("30000.json", GetParam ().dialog).string () + "' --output '" +
							  (folder / "out.cpp").string () + "' --header '" + (folder / "out.hpp").string () + "' 2>&1";
		std::string output;
		FILE* pipe = ::popen (command.c_str (), "r");
		std::array<char, 256> buffer;
		while (std::fgets (buffer.data (), buffer.size (), pipe) != nullptr)
			output += buffer.data ();
		int status = ::pclose (pipe);
		return {WEXITSTATUS (status), output};
	}

	fs::path folder;
};

TEST_P (LDResourceCompilerTest, NamesTheFileAndTheReason)
{
	auto [code, output] = Compile ();
	if (GetParam ().expectedMessage == nullptr) {
		EXPECT_EQ (code, 0) << output;
		EXPECT_TRUE (fs::exists (folder / "out.cpp"));
		// The bytes themselves: a file as they stand and the assembler source that embeds it.
		EXPECT_TRUE (fs::exists (folder / "out.S"));
		ASSERT_TRUE (fs::exists (folder / "out.bin"));
		EXPECT_GT (fs::file_size (folder / "out.bin"), 0u);
		return;
	}
	EXPECT_NE (code, 0);
	EXPECT_NE (output.find (GetParam ().expectedMessage), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P (
	Cases, LDResourceCompilerTest,
	::testing::Values (
		CompilerCase{"Good", GoodStrings, GoodDialog, nullptr},
		CompilerCase{"StringsDoNotParse", R"({ "31004": [ )", GoodDialog, "en.json: is not valid JSON"},
		CompilerCase{"StringListMissing", R"({ "31004": ["%T", ""] })", GoodDialog, "en.json: string list 31512 is missing"},
		CompilerCase{"TooFewStrings", R"({ "31004": ["%T"], "31512": ["{0}"] })", GoodDialog,
					 "en.json: string list 31004 has 1 texts, the module reads 2"},
		CompilerCase{"WrongPlaceholder", R"({ "31004": ["%d", ""], "31512": ["{0}"] })", GoodDialog,
					 "en.json: string 31004/1 must hold the placeholders \"%T\" but holds \"%d\""},
		CompilerCase{"UnknownDirective", R"({ "31004": ["%s", ""], "31512": ["{0}"] })", GoodDialog,
					 "en.json: string 31004/1 has a \"%\""},
		CompilerCase{"NotAText", R"({ "31004": ["%T", 5], "31512": ["{0}"] })", GoodDialog,
					 "en.json: string 31004/2 is not a text"},
		CompilerCase{"DialogDoesNotParse", GoodStrings, "{", "30000.json: is not valid JSON"},
		CompilerCase{"ItemMissing", GoodStrings,
					 R"({ "size": [1, 1], "items": [ { "item": 1, "kind": "SimpleTab", "rect": [151, 0, 1, 1] } ] })",
					 "30000.json: item 2 (LinkText) is missing"},
		CompilerCase{"ItemOfWrongKind", GoodStrings, R"({ "size": [1, 1], "items": [
			{ "item": 1, "kind": "SimpleTab", "rect": [151, 0, 1, 1] },
			{ "item": 2, "kind": "Button", "rect": [0, 200, 1, 1] } ] })",
					 "30000.json: item 2 must be a LinkText, not a Button"},
		CompilerCase{"UnknownKind", GoodStrings,
					 R"({ "size": [1, 1], "items": [ { "item": 1, "kind": "Knob", "rect": [151, 0, 1, 1] } ] })",
					 "30000.json: item 1 has no known \"kind\""},
		CompilerCase{"ItemsOutOfOrder", GoodStrings,
					 R"({ "size": [1, 1], "items": [ { "item": 2, "kind": "Button", "rect": [151, 0, 1, 1] } ] })",
					 "30000.json: item 1 must be an object numbered 1"},
		CompilerCase{"ItemInTheNavigatorColumn", GoodStrings, R"({ "size": [1, 1], "items": [
			{ "item": 1, "kind": "SimpleTab", "rect": [151, 0, 1, 1] },
			{ "item": 2, "kind": "LinkText", "rect": [20, 20, 100, 16] } ] })",
					 "30000.json: item 2 lies in the area"}),
	[] (const ::testing::TestParamInfo<CompilerCase>& info) { return info.param.name; });

}
