#pragma once

#include "KR/FunctionRef.hpp"
#include "KR/Guid.hpp"
#include "KR/UniString.hpp"
#include "Model/ISampleProjectManager.hpp"
#include "Model/SampleProject.hpp"
#include "Services/ListenerMap.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Host {

class ProjectOpener;

// The downloaded sample projects in the samples folder, with an index of their titles, and the
// downloads that fetch new ones. Shared by every sample project manager the host hands to the
// module, so all pages follow the same downloads. All reports come from the main loop.
class SampleLibrary final {
public:
	using StatusUpdate = HS::ISampleProjectManager::StatusUpdate;
	using StatusCallback = std::function<void (const StatusUpdate&)>;

	struct Options {
		int maxRedirects = 5;
		// Seconds a connection may stay silent before the download fails.
		unsigned timeoutSeconds = 30;
	};

	SampleLibrary (const std::filesystem::path& samplesFolder, ProjectOpener& opener, const Options& options);
	SampleLibrary (const std::filesystem::path& samplesFolder, ProjectOpener& opener);
	// Running downloads are cancelled and leave no files; nobody is told any more.
	~SampleLibrary ();
	SampleLibrary (const SampleLibrary&) = delete;
	SampleLibrary& operator= (const SampleLibrary&) = delete;

	void Refresh ();
	void Enumerate (KR::FunctionRef<void (const HS::SampleProject&)> callback) const;
	bool Remove (const KR::UniString& title);
	// Returns at once; reports Started, UpdateProgress (percent), then Success, Cancelled or Failed.
	void Download (const KR::UniString& key, const KR::UniString& title, const KR::UniString& url,
	               const KR::UniString& image);
	void Cancel (const KR::UniString& key);
	bool Open (const KR::UniString& title);

	bool IsDownloading (const KR::UniString& key) const;
	std::optional<std::filesystem::path> FileOf (const KR::UniString& title) const;
	const std::filesystem::path& GetFolder () const { return folder; }
	const std::filesystem::path& GetIndexFile () const { return indexFile; }

	void AddListener (const KR::Guid& listenerId, const StatusCallback& callback);
	void RemoveListener (const KR::Guid& listenerId);

private:
	struct Sample {
		KR::UniString title;
		std::string file; // a name inside the samples folder
		KR::UniString image;
	};
	struct Transfers;

	void Load ();
	void Save ();
	void Report (const KR::UniString& key, StatusUpdate::Status status, std::int64_t progress);
	void Finished (const KR::UniString& key, bool success, const std::filesystem::path& file);

	std::filesystem::path folder;
	std::filesystem::path indexFile;
	ProjectOpener& opener;
	Options options;
	std::vector<Sample> samples;
	// A damaged index that could not be put aside is never written over.
	bool keepsDamagedIndex = false;
	ListenerMap<StatusCallback> listeners;
	std::unique_ptr<Transfers> transfers;
};

} // namespace Host
