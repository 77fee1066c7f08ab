#pragma once

#include "KR/Guid.hpp"
#include "KR/Typed.hpp"

namespace HS {

class GroupIdClass {};

// Identifies a content group; a type of its own, so it cannot be mixed up with an EntryId.
using GroupId = KR::TypedImpl::Typed<KR::Guid, GroupIdClass, KR::TypedImpl::Constraint<KR::Guid>>;

}
