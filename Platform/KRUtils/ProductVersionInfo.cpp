/*
 * Hands out the version, build number, language, product type and CPU architecture set in
 * ProductConfig through an object that keeps no state of its own, so every instance gives the same
 * answers and can be created wherever one is needed.
 */
#include "KRUtils/ProductVersionInfo.hpp"

#include "KRUtils/ProductConfig.hpp"

namespace KRUtils {

ProductVersionInfo::ProductVersionInfo () = default;

KR::UniString ProductVersionInfo::GetShortVersionString () const
{
	return ProductConfig::ShortVersion;
}

KR::UniString ProductVersionInfo::GetUpdateVersionString () const
{
	return ProductConfig::UpdateVersion;
}

KR::UniString ProductVersionInfo::GetHotfixVersionString () const
{
	return ProductConfig::HotfixVersion;
}

int ProductVersionInfo::GetBuildNum () const
{
	return ProductConfig::BuildNumber;
}

KR::UniString ProductVersionInfo::GetKRLanguageCode () const
{
	return ProductConfig::LanguageCode;
}

KR::UniString ProductVersionInfo::GetKRProductType () const
{
	return ProductConfig::ProductType;
}

KR::UniString ProductVersionInfo::GetCpuArchitecture () const
{
	return ProductConfig::CpuArchitecture;
}

}
