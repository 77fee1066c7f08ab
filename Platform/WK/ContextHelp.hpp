#pragma once

#include "KR/Types.hpp"
#include "KR/UniString.hpp"

#include <functional>

// Opens the host's context help at an anchor. The first two arguments are reserved (0).
void WKShowContextHelpWithAnchor (KR::Int32 reserved1, KR::Int32 reserved2, const KR::UniString& anchor);

namespace WK {

// What opens the help. The default, without a help viewer, only records the anchors (see
// WK::Testing::ContextHelpAnchors). Returns the previous handler; an empty one restores the default.
using ContextHelpHandler = std::function<void (const KR::UniString& anchor)>;
ContextHelpHandler SetContextHelpHandler (ContextHelpHandler handler);

}
