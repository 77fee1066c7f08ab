#pragma once

#include <string>
#include <string_view>

namespace HS::UI {

// The Content-Security-Policy of the embedded web application: its own inline script and style
// (by their hashes, computed when the document is built) and nothing else inline; no plugins,
// frames, form submissions or base address; requests and pictures only from the content server
// `contentServer` names (its origin), pictures also as data: URLs and from the host's picture
// scheme; fonts only as data. An address that is not http or https allows no requests at all.
std::string WebAppContentSecurityPolicy (std::string_view contentServer);

// The origin ("http://127.0.0.1:4001") of an http or https address; empty for anything else.
std::string WebOrigin (std::string_view address);

}
