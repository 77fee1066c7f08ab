#pragma once

#include "KR/UniString.hpp"

namespace FL {

// The name of one file or folder inside a folder.
class Name final {
public:
	explicit Name (const KR::UniString& text) : text (text) {}

	const KR::UniString& ToUniString () const { return text; }

private:
	KR::UniString text;
};

}
