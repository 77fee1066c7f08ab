/*
 * Copies check results through the base class without losing their real type, and gives the
 * backend and observer interfaces their destructors and empty default reactions.
 */
#include "PQUpdate/CachedUpdateCheckResult.hpp"
#include "PQUpdate/IUpdateBackend.hpp"
#include "PQUpdate/PackageType.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"
#include "PQUpdate/UpdateManager.hpp"
#include "PQUpdate/UpdateManagerObserver.hpp"

namespace PQUpdate {

UpdateCheckResult::~UpdateCheckResult () = default;

std::unique_ptr<UpdateCheckResult> UpdateCheckResult::Clone () const
{
	return std::make_unique<UpdateCheckResult> (*this);
}

CachedUpdateCheckResult::CachedUpdateCheckResult (const UpdateCheckResult& result, KR::Int32 checkTime) :
	UpdateCheckResult (result), CheckTime (checkTime)
{
}

std::unique_ptr<UpdateCheckResult> CachedUpdateCheckResult::Clone () const
{
	// Copying as the derived type keeps CheckTime, and ReportCheckFinished can still recognise the
	// clone as a cached result.
	return std::make_unique<CachedUpdateCheckResult> (*this);
}

PackageType GetPackageType (const UpdateCheckResult& result)
{
	return result.Type;
}

IUpdateBackend::~IUpdateBackend () = default;

UpdateManagerObserver::~UpdateManagerObserver ()
{
	// The source is null if the observer was never attached or the manager was destroyed first.
	if (source != nullptr)
		source->Detach (*this);
}

void UpdateManagerObserver::SourceDestroyed ()
{
}

void UpdateManagerObserver::OnDownloadProgress ()
{
}

void UpdateManagerObserver::OnUpdateStateChanged ()
{
}

}
