/*
 * Pins the fixed entry ids to their texts and checks at compile time that entry ids, group ids and
 * plain Guids do not mix.
 */
#include "Model/EntryIds.hpp"
#include "Model/GroupId.hpp"

#include <gtest/gtest.h>

#include <concepts>
#include <type_traits>

namespace {

// If ids of the two kinds became comparable or convertible, this file would no longer compile.
static_assert (!std::equality_comparable_with<HS::EntryId, HS::GroupId>);
static_assert (!std::is_convertible_v<KR::Guid, HS::EntryId>);
static_assert (!std::is_convertible_v<HS::EntryId, HS::GroupId>);

TEST (EntryIds, HaveTheirFixedValues)
{
	struct Case {
		const HS::EntryId& id;
		const char* text;
	};
	const Case cases[] = {
		{HS::AboutEntryId, "{3EC5D1C9-A05D-4CEE-8DE2-198375141B6E}"},
		{HS::NewProjectEntryId, "{72546669-1414-422A-B3F3-A34DCDBB1A23}"},
		{HS::BrowseProjectEntryId, "{868F25F4-C53D-4FEF-851B-5A92E29E93BE}"},
		{HS::OpenSyncoraEntryId, "{46E71BA2-56C0-44DF-B013-0E3D048729CB}"},
		{HS::HomeEntryId, "{419C7C2B-52C2-410C-A726-556BD3E43893}"},
		{HS::RecentProjectsEntryId, "{1438D389-FD06-4CBB-A0C1-56986F1EE129}"},
		{HS::LearnEntryId, "{613AC329-494A-4416-9C75-DAD6E429376B}"},
		{HS::NewsEntryId, "{DB00E86F-307B-47AD-A9AC-C89FFF5E03A6}"},
	};
	for (const Case& c : cases) {
		// Compares the printed form as well as the parsed value, so braces and upper-case digits
		// are fixed too.
		EXPECT_EQ (c.id.GetValue ().ToUniString (), c.text);
		EXPECT_EQ (c.id, HS::EntryId (KR::Guid (c.text)));
	}
}

}
