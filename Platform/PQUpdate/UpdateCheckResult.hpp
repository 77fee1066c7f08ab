#pragma once

#include "KR/Types.hpp"
#include "KR/UniString.hpp"
#include "PQUpdate/PackageType.hpp"

#include <memory>
#include <optional>
#include <string>

namespace PQUpdate {

// What one check of the update feed found: whether a newer version is offered, how it is
// presented to the user, and where its package lies.
class UpdateCheckResult {
public:
	UpdateCheckResult () = default;
	UpdateCheckResult (const UpdateCheckResult&) = default;
	UpdateCheckResult& operator= (const UpdateCheckResult&) = default;
	virtual ~UpdateCheckResult ();

	virtual std::unique_ptr<UpdateCheckResult> Clone () const;

	// Whether a version newer than the installed one is offered; the fields below describe it.
	bool UpdateAvailable = false;
	// Set when the check could not reach the feed and an earlier result stands in for it.
	bool Flag = false;
	KR::UniString VersionText;
	PackageType Type = PackageType::Unknown;
	// Packages that the service does not install itself; the user downloads and runs them.
	bool ManualDownload = false;
	// The package's name as the user sees it before a manual download.
	KR::UniString DetailText;
	// The download size for the user ("85" "MB").
	KR::UInt16 QuantityValue = 0;
	KR::UniString QuantityUnit;
	std::optional<KR::UniString> Note;
	// The release notes of the offered version.
	std::optional<KR::UniString> Link;
	// Whether the libraries have updates of their own.
	bool LibraryUpdateAvailable = false;

	KR::UniString PackageUrl;
	KR::UInt64 PackageSize = 0;
	// Lower-case hexadecimal SHA-256 of the package; a package that does not match is never installed.
	std::string PackageSha256;
};

}
