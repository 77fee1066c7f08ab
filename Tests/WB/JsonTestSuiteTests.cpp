/*
 * Runs every file of the suite folder through WB::FromJsonText, each as a test of its own. The
 * first letter of the file name sets the expectation: y must be read, n must throw JsonError, and
 * for other letters both outcomes pass. Whatever is accepted is also written back and compared,
 * with nlohmann::json as the independent judge of meaning.
 */
#include "Support/FileContents.hpp"
#include "WB/Json.hpp"
#include "WB/JsonError.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::filesystem::path suiteFolder =
	std::filesystem::path (__FILE__).parent_path () / "JSONTestSuite" / "test_parsing";

std::vector<std::string> SuiteFiles ()
{
	std::vector<std::string> names;
	std::error_code error;
	// With the error_code overload a missing folder yields an empty range instead of an exception
	// while the tests are still being registered; the count test at the end then reports it.
	for (const auto& item : std::filesystem::directory_iterator (suiteFolder, error))
		names.push_back (item.path ().filename ().string ());
	// Directory order is unspecified, so sorting keeps the order of the tests the same everywhere.
	std::sort (names.begin (), names.end ());
	return names;
}

std::string Read (const std::string& name)
{
	return Testing::ReadFile (suiteFolder / name);
}

// What was accepted is written back with the same meaning: the text written is JSON again and
// reads as the same document as the input (numbers by value, texts byte for byte, NULs included).
void ExpectWrittenBackWithTheSameMeaning (const std::string& input)
{
	std::string written = WB::ToJsonText (WB::FromJsonText (input));
	nlohmann::json original = nlohmann::json::parse (input, nullptr, false);
	nlohmann::json again = nlohmann::json::parse (written, nullptr, false);
	ASSERT_FALSE (again.is_discarded ()) << written;
	// Where nlohmann refuses an input that WB accepted, there is no reference to compare with, and
	// only the validity and stability of the written text are checked.
	if (!original.is_discarded ()) {
		EXPECT_EQ (again, original) << written;
	}
	// Writing must settle at once: reading the written text and writing it again changes nothing.
	EXPECT_EQ (WB::ToJsonText (WB::FromJsonText (written)), written);
}

class JsonTestSuite : public testing::TestWithParam<std::string> {};

TEST_P (JsonTestSuite, File)
{
	const std::string& name = GetParam ();
	std::string input = Read (name);
	switch (name[0]) {
		case 'y':
			ASSERT_NO_THROW (WB::FromJsonText (input));
			ExpectWrittenBackWithTheSameMeaning (input);
			break;
		case 'n': EXPECT_THROW (WB::FromJsonText (input), WB::JsonError); break;
		default:
			try {
				WB::FromJsonText (input);
				ExpectWrittenBackWithTheSameMeaning (input);
			} catch (const WB::JsonError&) {
			}
	}
}

INSTANTIATE_TEST_SUITE_P (TestParsing, JsonTestSuite, testing::ValuesIn (SuiteFiles ()),
						  [] (const testing::TestParamInfo<std::string>& info) {
							  // The file's name, with the characters a test name cannot hold spelt out.
							  std::string name;
							  // Cuts the five characters of ".json", so every file name must be at
							  // least that long. For example "n_a#-1.json" becomes "n_ax35minus1".
							  for (char c : info.param.substr (0, info.param.size () - 5)) {
								  if (std::isalnum (static_cast<unsigned char> (c)) || c == '_')
									  name += c;
								  else if (c == '+')
									  name += "plus";
								  else if (c == '-')
									  name += "minus";
								  else if (c == '.')
									  name += "dot";
								  else
									  name += "x" + std::to_string (static_cast<unsigned char> (c));
							  }
							  return name;
						  });

TEST (JsonTestSuiteFiles, AreAllThere)
{
	// A missing or partly copied folder would otherwise just run fewer tests and still pass.
	EXPECT_EQ (SuiteFiles ().size (), 318u);
}

}
