#pragma once

#include "KR/UniString.hpp"

namespace KRUtils {

// The content servers the product knows; their addresses are product settings fixed when the
// product is built, each an https base address without a trailing slash.
enum class ContentServer {
	Production,
	Development,
	Test,
	Acceptance
};

KR::UniString GetContentServerAddress (ContentServer server);

}
