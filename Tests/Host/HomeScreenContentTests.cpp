/*
 * Checks which navigator entries are registered for a given choice, and in which groups and order.
 * Each case in the table pairs a choice with the expected groups; the test registers into an empty
 * registry and compares it with GroupsOf, which flattens the registry to usage ids.
 */
#include "Host/HostTestSupport.hpp"

#include "HomeScreenContent.hpp"
#include "Model/ContentGroup.hpp"
#include "Model/ContentRegistry.hpp"
#include "Model/EntryIds.hpp"
#include "Model/INavigatorItem.hpp"
#include "Services/HostServices.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using HostTesting::RecordingLoginDialogs;
using HostTesting::RecordingProjectDialogs;
using HostTesting::TemporaryFolder;

// The navigator groups as the registry holds them: each entry by its usage id.
std::vector<std::vector<std::string>> GroupsOf (const HS::ContentRegistry& registry)
{
	std::vector<std::vector<std::string>> groups;
	registry.EnumerateGroups ([&] (const HS::ContentGroup& group) {
		// The reference stays valid because no group is added while this one's items are listed. A
		// group without items still leaves an empty list, so it remains visible in the comparison.
		std::vector<std::string>& entries = groups.emplace_back ();
		group.EnumerateItems ([&] (HS::INavigatorItem& item) { entries.push_back (item.UsageId ().ToUtf8 ()); });
	});
	return groups;
}

struct ContentCase {
	const char* name;
	Host::HomeScreenContentChoice choice;
	std::vector<std::vector<std::string>> groups;
};

// GoogleTest finds this function by the argument's type and uses it in failure messages in place
// of a dump of the object's bytes.
void PrintTo (const ContentCase& content, std::ostream* out)
{
	*out << content.name;
}

// Defined before the table that copies it, since objects in one file are initialised from top to
// bottom.
const std::vector<std::string> actionEntries = {"NewProject", "BrowseProject", "JoinSyncoraProject"};

// An empty list of pages still gives an empty first group, while switched-off actions and about
// entries leave no group at all. The about id among the pages adds nothing.
const ContentCase contentCases[] = {
	{"Everything", {}, {{"Home Page", "Recent Page", "Learn Page", "News Page"}, actionEntries, {"About Page"}}},
	// As the integration runner asks: its own pages in its order, none that is not a page.
	{"SomePagesInTheirOrder",
	 {.pages = {HS::NewsEntryId, HS::AboutEntryId, HS::HomeEntryId}, .actions = false, .about = false},
	 {{"News Page", "Home Page"}}},
	{"NoPages", {.pages = {}, .actions = true, .about = true}, {{}, actionEntries, {"About Page"}}},
};

class HomeScreenContent : public testing::TestWithParam<ContentCase> {};

TEST_P (HomeScreenContent, RegistersTheChosenEntriesInTheirNavigatorGroups)
{
	TemporaryFolder temporary;
	RecordingProjectDialogs projectDialogs;
	RecordingLoginDialogs loginDialogs;
	Host::HostServices services (Host::HostFolders::Under (temporary.path), projectDialogs, loginDialogs);
	HS::ContentRegistry registry;
	Host::RegisterHomeScreenContent (registry, services, GetParam ().choice);
	EXPECT_EQ (GroupsOf (registry), GetParam ().groups);
}

INSTANTIATE_TEST_SUITE_P (Host, HomeScreenContent, testing::ValuesIn (contentCases),
						  [] (const testing::TestParamInfo<ContentCase>& info) {
							  // The name becomes part of the test's name, so it may hold only
							  // letters, digits and underscores.
							  return std::string (info.param.name);
						  });

}
