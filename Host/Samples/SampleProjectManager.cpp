/*
 * Passes the sample project calls of one page entry on to the shared SampleLibrary, which holds
 * the samples and the downloads. Only the status callbacks take another way: they go through
 * `listeners`, which ties them to this object's lifetime. Samples are addressed by name, downloads
 * by key.
 */
#include "Samples/SampleProjectManager.hpp"

#include "Samples/SampleLibrary.hpp"

namespace Host {

SampleProjectManager::SampleProjectManager (SampleLibrary& library) : library (library), listeners (library)
{
}

SampleProjectManager::~SampleProjectManager () = default;

void SampleProjectManager::RefreshSampleProjects ()
{
	library.Refresh ();
}

void SampleProjectManager::EnumerateSampleProjects (KR::FunctionRef<void (const HS::SampleProject&)> callback) const
{
	library.Enumerate (callback);
}

void SampleProjectManager::RemoveSampleProject (const KR::UniString& name)
{
	// The library tells whether the name was known; this interface has no way to pass that on, so
	// an unknown name goes by silently.
	library.Remove (name);
}

void SampleProjectManager::DownloadSampleProject (const KR::UniString& key, const KR::UniString& name,
												  const KR::UniString& url, const KR::UniString& image)
{
	// Without a size the library's default of 0 applies, and the finished file is not checked
	// against an expected length.
	library.Download (key, name, url, image);
}

void SampleProjectManager::DownloadSampleProjectOfSize (const KR::UniString& key, const KR::UniString& name,
														const KR::UniString& url, const KR::UniString& image,
														std::uint64_t expectedBytes)
{
	library.Download (key, name, url, image, expectedBytes);
}

void SampleProjectManager::CancelDownload (const KR::UniString& key)
{
	library.Cancel (key);
}

void SampleProjectManager::OpenSampleProject (const KR::UniString& name)
{
	library.Open (name);
}

void SampleProjectManager::RegisterStatusCallback (const KR::Guid& listenerId,
												   const std::function<void (const StatusUpdate&)>& callback)
{
	listeners.Add (listenerId, callback);
}

void SampleProjectManager::UnregisterStatusCallback (const KR::Guid& listenerId)
{
	listeners.Remove (listenerId);
}

}
