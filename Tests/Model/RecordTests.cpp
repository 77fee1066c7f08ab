/*
 * Checks that the record types hand back what they were built from, with numbers turned into
 * decimal text and with metadata and plan images kept in the order they were added. Two helpers
 * flatten the callback-based enumerations into string vectors, so that a whole sequence can be
 * compared in one expectation. The tests build their own records and share no state.
 */
#include "Model/ProjectFile.hpp"
#include "Model/RecentProject.hpp"
#include "Model/SampleProject.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

// Joins key and value with "=", so a repeated key stays visible as an element of its own and the
// order can be compared too.
std::vector<std::string> Metadata (const HS::RecentProject& project)
{
	std::vector<std::string> result;
	project.EnumerateMetadata ([&] (const HS::RecentProject::Metadata& entry) {
		result.push_back (entry.first.ToUtf8 () + "=" + entry.second.ToUtf8 ());
	});
	return result;
}

std::vector<std::string> PlanImages (const HS::RecentProject& project)
{
	std::vector<std::string> result;
	project.EnumeratePlanImages ([&] (const KR::UniString& image) { result.push_back (image.ToUtf8 ()); });
	return result;
}

TEST (RecentProject, KeepsFieldsWithNumbersAsDecimalText)
{
	HS::RecentProject project ("House", "/p/house.pla", "Project", 42, "thumb.png", 0, true, false);
	EXPECT_EQ (project.Name (), "House");
	EXPECT_EQ (project.Path (), "/p/house.pla");
	EXPECT_EQ (project.Type (), "Project");
	// The fourth parameter is the last use, the fifth the thumbnail.
	EXPECT_EQ (project.LastUsedDate (), "42");
	EXPECT_EQ (project.Thumbnail (), "thumb.png");
	EXPECT_EQ (project.Size (), "0");
	EXPECT_TRUE (project.IsRecovery ());
	EXPECT_FALSE (project.IsMissing ());
	EXPECT_TRUE (Metadata (project).empty ());
	EXPECT_TRUE (PlanImages (project).empty ());

	// The outer limits: 18446744073709551615 is 2^64 - 1 and would turn negative if the size
	// passed through a signed type, while the date is signed and has to keep its minus sign.
	HS::RecentProject largest ("", "", "", -1, "", std::numeric_limits<unsigned long long>::max (), false, true);
	EXPECT_EQ (largest.Size (), "18446744073709551615");
	EXPECT_EQ (largest.LastUsedDate (), "-1");
	EXPECT_TRUE (largest.IsMissing ());
}

TEST (RecentProject, EnumeratesInInsertionOrderAlsoInACopy)
{
	HS::RecentProject project ("House", "/p/house.pla", "Project", 1, "", 10, false, false);
	project.AddMetadata ({"Author", "Ada"});
	// The same key a second time: it must stand beside the first entry, not replace it.
	project.AddMetadata ({"Author", "Bob"});
	project.AddMetadata ({"Storeys", "2"});
	project.AddPlanImage ("ground.png");
	project.AddPlanImage ("first.png");

	HS::RecentProject copy = project;
	// Moves out of a temporary copy, so that `project` stays whole for the comparison below.
	HS::RecentProject moved = std::move (HS::RecentProject (project));
	for (const HS::RecentProject* record : {&project, &copy, &moved}) {
		EXPECT_EQ (Metadata (*record), (std::vector<std::string> {"Author=Ada", "Author=Bob", "Storeys=2"}));
		EXPECT_EQ (PlanImages (*record), (std::vector<std::string> {"ground.png", "first.png"}));
	}
}

TEST (SampleProject, KeepsItsFields)
{
	// The size is above 2^32, so a cut to 32 bits would show in the text.
	HS::SampleProject sample ("Villa", "/samples/villa.pla", "villa.png", 123456789012ull);
	EXPECT_EQ (sample.Title (), "Villa");
	EXPECT_EQ (sample.Path (), "/samples/villa.pla");
	EXPECT_EQ (sample.Thumbnail (), "villa.png");
	EXPECT_EQ (sample.Size (), "123456789012");
}

TEST (ProjectFile, KeepsFlagAndLocation)
{
	HS::ProjectFile file (true, FL::Location (KR::UniString ("/p/house.pla")));
	// NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what the test checks
	HS::ProjectFile copy = file;
	EXPECT_TRUE (copy.IsRecovery ());
	EXPECT_EQ (copy.Path ().ToDisplayText (), "/p/house.pla");
}

}
