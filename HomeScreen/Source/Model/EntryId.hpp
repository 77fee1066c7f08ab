/*
 * Gives entry identifiers their own type, a KR::Guid tagged by EntryIdClass.
 */
#pragma once

#include "KR/Guid.hpp"
#include "KR/Typed.hpp"

namespace HS {

class EntryIdClass {};

// Identifies a navigator item.
using EntryId = KR::TypedImpl::Typed<KR::Guid, EntryIdClass, KR::TypedImpl::Constraint<KR::Guid>>;

}
