#pragma once

#include "KR/MemoryHandle.hpp"
#include "KR/Types.hpp"
#include "KR/UniString.hpp"
#include "LD/ResourceTypes.hpp"

#include <string_view>

// Registers a library's resources; the handle (greater than 0) names the module from then on.
// Returns 0 for a missing image.
long long LDInitModuleImageCache (const LD::ModuleImage* instance);
// Releases a registration; handles that are not registered are ignored.
void LDRemoveModuleImageCache (long long resModule);

// The text at a 1-based index of a string list, in the current language (English unless the
// host chose another, falling back to English for a list the language lacks). A list or an
// index that does not exist gives the empty text and a warning.
KR::UniString LDGetIndString (KR::Int32 listId, KR::Int32 index, long long resModule, KR::Int32 stringType = 0);

// A copy of a resource's content, or nullptr when there is none; the caller frees it with
// MHKillHandle. "DATA" resources are stored framed (4-byte little-endian length, the bytes,
// one zero byte); the handle holds the bytes alone.
MHHandle LDLoadResource (KR::UInt32 type, long long resModule, KR::Int32 id);

namespace LD {

// The embedded resource itself, without copying; nullptr when there is none.
const EmbeddedResource* FindResource (long long resModule, KR::UInt32 type, KR::Int32 id);
const EmbeddedResource* FindNamedResource (long long resModule, KR::UInt32 type, std::string_view name);

void SetLanguage (const KR::UniString& languageCode);
const KR::UniString& GetLanguage ();

}
