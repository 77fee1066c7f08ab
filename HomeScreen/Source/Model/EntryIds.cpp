/*
 * Defines the fixed identifiers of the module's own entries. ContentGroup compares such values to
 * find items and refuse duplicates, so each must stay distinct.
 */
#include "Model/EntryIds.hpp"

namespace HS {

// Built in this order at load time; the three unnamed ones are reserved and read by nothing.
namespace {
const KR::Guid ReservedId1 ("{1E61FDEB-E642-4CCE-8728-31F19C702B87}");
}
// External linkage comes from the extern declaration in the included header; a const at namespace
// scope would otherwise be local to this file.
const EntryId AboutEntryId (KR::Guid ("{3EC5D1C9-A05D-4CEE-8DE2-198375141B6E}"));
namespace {
const KR::Guid ReservedId2 ("{E2AEFE87-B676-45CB-8382-260FBA27E7DB}");
}
const EntryId NewProjectEntryId (KR::Guid ("{72546669-1414-422A-B3F3-A34DCDBB1A23}"));
const EntryId BrowseProjectEntryId (KR::Guid ("{868F25F4-C53D-4FEF-851B-5A92E29E93BE}"));
const EntryId OpenSyncoraEntryId (KR::Guid ("{46E71BA2-56C0-44DF-B013-0E3D048729CB}"));
namespace {
const KR::Guid ReservedId3 ("{227DC336-404E-4EFA-BBD8-12A5C7AE2C91}");
}
const EntryId HomeEntryId (KR::Guid ("{419C7C2B-52C2-410C-A726-556BD3E43893}"));
const EntryId RecentProjectsEntryId (KR::Guid ("{1438D389-FD06-4CBB-A0C1-56986F1EE129}"));
const EntryId LearnEntryId (KR::Guid ("{613AC329-494A-4416-9C75-DAD6E429376B}"));
const EntryId NewsEntryId (KR::Guid ("{DB00E86F-307B-47AD-A9AC-C89FFF5E03A6}"));

}
