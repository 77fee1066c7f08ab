#pragma once

#include "KR/Types.hpp"

namespace PQUpdate {

class UpdateCheckResult;

// What an offered package replaces: a hotfix of the installed version, a new version of the
// program, or a new version that brings new libraries with it.
enum class PackageType : KR::Int32 {
	Unknown = 0,
	Hotfix = 1,
	Update = 2,
	UpdateWithLibraries = 3
};

PackageType GetPackageType (const UpdateCheckResult& result);

}
