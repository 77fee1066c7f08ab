#pragma once

#include "HomeScreenExport.hpp"
#include "Model/EntryId.hpp"

namespace HS {

// The identifiers of the module's own navigator entries, built when the module is loaded.
HS_EXPORT extern const EntryId AboutEntryId;
HS_EXPORT extern const EntryId NewProjectEntryId;
HS_EXPORT extern const EntryId BrowseProjectEntryId;
HS_EXPORT extern const EntryId OpenSyncoraEntryId;
HS_EXPORT extern const EntryId HomeEntryId;
HS_EXPORT extern const EntryId RecentProjectsEntryId;
HS_EXPORT extern const EntryId LearnEntryId;
HS_EXPORT extern const EntryId NewsEntryId;

}
