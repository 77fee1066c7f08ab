/*
 * Reads strings and data back from a small resource table built in memory. Each test registers the
 * table as a module, looks resources up by the number it gets back and counts the reports made on
 * the way. The language and the reporter outlive a test, so the fixture puts both back.
 */
#include "KR/Assert.hpp"
#include "LD/Resources.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view English = R"({ "10": ["first", "second %T"], "11": [] })";
// Lacks a second text in list 10, which forces the fallback to English.
constexpr std::string_view German = R"({ "10": ["erste"] })";
// Four bytes of length, here 3, lowest byte first, then the content "abc" and a closing zero.
constexpr unsigned char Framed[] = {3, 0, 0, 0, 'a', 'b', 'c', 0};
// Announces 9 bytes although only 2 follow, so loading it must give null.
constexpr unsigned char BadFrame[] = {9, 0, 0, 0, 'a', 0};

const LD::EmbeddedResource Resources[] = {
	{LD::StringsType, 0, "en", reinterpret_cast<const unsigned char*> (English.data ()), English.size ()},
	{LD::StringsType, 0, "de", reinterpret_cast<const unsigned char*> (German.data ()), German.size ()},
	{LD::DataType, 20000, nullptr, Framed, sizeof Framed},
	{LD::DataType, 20001, nullptr, BadFrame, sizeof BadFrame},
};
const LD::ModuleImage Image {Resources, 4};

class LDResources : public ::testing::Test {
protected:
	void SetUp () override
	{
		// The reporter captures this fixture, so TearDown has to put the previous one back before
		// the fixture is gone.
		previous = KR::AssertImpl::SetReporter ([this] (const KR::AssertImpl::Report&) { ++warnings; });
		module = LDInitModuleImageCache (&Image);
	}
	void TearDown () override
	{
		LD::SetLanguage ("en");
		LDRemoveModuleImageCache (module);
		KR::AssertImpl::SetReporter (previous);
	}

	long long module = 0;
	int warnings = 0;
	KR::AssertImpl::Reporter previous;
};

TEST_F (LDResources, StringsAreReadFromOne)
{
	EXPECT_GT (module, 0);
	EXPECT_EQ (LDGetIndString (10, 1, module), "first");
	EXPECT_EQ (LDGetIndString (10, 2, module), "second %T");
	EXPECT_EQ (warnings, 0);
}

TEST_F (LDResources, MissingListsAndIndexesGiveTheEmptyTextAndAWarning)
{
	// Indexes run from 1 to 2 in list 10, so 0 and 3 both miss; list 11 is empty and 99 does not
	// exist. With the unknown module below that makes five warnings.
	for (auto [list, index] : {std::pair (10, 0), std::pair (10, 3), std::pair (11, 1), std::pair (99, 1)})
		EXPECT_EQ (LDGetIndString (list, index, module), "") << list << "/" << index;
	EXPECT_EQ (LDGetIndString (10, 1, module + 1000), "");
	EXPECT_EQ (warnings, 5);
}

TEST_F (LDResources, AnotherLanguageFallsBackToEnglishPerString)
{
	LD::SetLanguage ("de");
	EXPECT_EQ (LDGetIndString (10, 1, module), "erste");
	EXPECT_EQ (LDGetIndString (10, 2, module), "second %T");
}

TEST_F (LDResources, DataResourcesYieldTheirContentWithoutTheFrame)
{
	MHHandle handle = LDLoadResource (LD::DataType, module, 20000);
	ASSERT_NE (handle, nullptr);
	EXPECT_EQ (MHGetHandleSize (handle), 3u);
	EXPECT_EQ (std::memcmp (MHGetPointer (handle), "abc", 3), 0);
	MHKillHandle (handle);
	EXPECT_EQ (LDLoadResource (LD::DataType, module, 20001), nullptr);
	EXPECT_EQ (LDLoadResource (LD::DataType, module, 1), nullptr);
}

TEST_F (LDResources, ARemovedModuleHasNoResources)
{
	long long other = LDInitModuleImageCache (&Image);
	LDRemoveModuleImageCache (other);
	EXPECT_EQ (LD::FindResource (other, LD::DataType, 20000), nullptr);
	// The same image is registered twice, and removing one registration must leave the other
	// usable.
	EXPECT_NE (LD::FindResource (module, LD::DataType, 20000), nullptr);
}

}
