#pragma once

#include "HomeScreenExport.hpp"
#include "KR/FunctionRef.hpp"
#include "KR/Guid.hpp"
#include "KR/UniString.hpp"
#include "Model/SampleProject.hpp"

#include <cstdint>
#include <functional>

namespace HS {

// Sample projects: the ones the host holds, their downloads and opening.
class HS_EXPORT ISampleProjectManager {
public:
	ISampleProjectManager () = default;
	ISampleProjectManager (const ISampleProjectManager&) = default;
	ISampleProjectManager& operator= (const ISampleProjectManager&) = default;
	virtual ~ISampleProjectManager ();

	// One report on a download.
	struct StatusUpdate {
		enum class Status : std::int32_t {
			Started = 0,
			UpdateProgress = 1,
			Success = 2,
			Cancelled = 3,
			Failed = 4
		};

		KR::UniString key;
		Status status;
		// Percent, 0 to 100.
		std::int64_t progress;
	};
	using Status = StatusUpdate::Status;

	virtual void RefreshSampleProjects () = 0;
	virtual void EnumerateSampleProjects (KR::FunctionRef<void (const SampleProject&)> callback) const = 0;
	virtual void RemoveSampleProject (const KR::UniString& name) = 0;
	// Returns at once; every later report on the download carries `key`.
	virtual void DownloadSampleProject (const KR::UniString& key, const KR::UniString& name, const KR::UniString& url,
										const KR::UniString& image) = 0;
	// Beyond the download above: with the size the sample's record names (0 for none), so that a
	// file of another size (an empty or cut-off answer) fails. Hosts that cannot check it need not
	// override it.
	virtual void DownloadSampleProjectOfSize (const KR::UniString& key, const KR::UniString& name,
											  const KR::UniString& url, const KR::UniString& image,
											  std::uint64_t expectedBytes)
	{
		(void)expectedBytes;
		DownloadSampleProject (key, name, url, image);
	}
	virtual void CancelDownload (const KR::UniString& key) = 0;
	virtual void OpenSampleProject (const KR::UniString& name) = 0;
	// The host calls the callback on the user-interface thread for every report of every download.
	virtual void RegisterStatusCallback (const KR::Guid& listenerId,
										 const std::function<void (const StatusUpdate&)>& callback) = 0;
	virtual void UnregisterStatusCallback (const KR::Guid& listenerId) = 0;
};

}
