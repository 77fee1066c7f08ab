#pragma once

#include "KR/UniString.hpp"

namespace KRUtils {

// The installed product's version identity, fixed when the product is built.
class ProductVersionInfo final {
public:
	ProductVersionInfo ();

	KR::UniString GetShortVersionString () const;
	KR::UniString GetUpdateVersionString () const;
	KR::UniString GetHotfixVersionString () const;
	int GetBuildNum () const;
	KR::UniString GetKRLanguageCode () const;
	KR::UniString GetKRProductType () const;
	KR::UniString GetCpuArchitecture () const;
};

}
