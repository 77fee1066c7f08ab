/*
 * Declares the adapter through which one entry uses the sample library it shares with others. It
 * holds a reference to the library and its own set of listener registrations, and keeps no sample
 * or download state itself.
 */
#pragma once

#include "Model/ISampleProjectManager.hpp"

#include "Services/OwnedListeners.hpp"

#include <functional>

namespace Host {

class SampleLibrary;

// One entry's view of the shared sample library. Status listeners it registered are removed
// with it, so no report reaches a page that is gone.
class SampleProjectManager final : public HS::ISampleProjectManager {
public:
	explicit SampleProjectManager (SampleLibrary& library);
	// Defined in the source file, where SampleLibrary is a complete type; here it is only
	// declared.
	~SampleProjectManager () override;
	SampleProjectManager (const SampleProjectManager&) = delete;
	SampleProjectManager& operator= (const SampleProjectManager&) = delete;

	void RefreshSampleProjects () override;
	void EnumerateSampleProjects (KR::FunctionRef<void (const HS::SampleProject&)> callback) const override;
	void RemoveSampleProject (const KR::UniString& name) override;
	void DownloadSampleProject (const KR::UniString& key, const KR::UniString& name, const KR::UniString& url,
								const KR::UniString& image) override;
	void DownloadSampleProjectOfSize (const KR::UniString& key, const KR::UniString& name, const KR::UniString& url,
									  const KR::UniString& image, std::uint64_t expectedBytes) override;
	void CancelDownload (const KR::UniString& key) override;
	void OpenSampleProject (const KR::UniString& name) override;
	void RegisterStatusCallback (const KR::Guid& listenerId,
								 const std::function<void (const StatusUpdate&)>& callback) override;
	void UnregisterStatusCallback (const KR::Guid& listenerId) override;

private:
	// Not owned: the library must outlive this object, whose listeners are still tied to it during
	// destruction.
	SampleLibrary& library;
	// Registrations go through this member and not straight to the library, or they would stay
	// behind when the manager is destroyed.
	OwnedListeners<SampleLibrary, std::function<void (const StatusUpdate&)>> listeners;
};

}
