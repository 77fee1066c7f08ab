#pragma once

namespace KR {

// Character codes for conversions to and from narrow bytes. The default code is the
// system's; on this platform every text is UTF-8, so it is UTF-8.
enum class CodePage {
	Default,
	UTF8,
	Latin1,
	ASCII
};

}
