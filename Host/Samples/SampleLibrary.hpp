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
		// The largest sample project accepted; a download beyond it fails and leaves no file.
		std::uint64_t maxDownloadBytes = 2ull * 1024 * 1024 * 1024;
		// A download that stays slower than this for a whole window fails.
		std::uint64_t minBytesPerSecond = 512;
		unsigned throughputWindowMs = 30000;
		// Downloads that run at once; the others wait their turn (and report Started when it comes).
		std::size_t maxConcurrentDownloads = 3;
	};

	// The defaults, with the largest download taken from the preferences ("SampleProjects",
	// "MaxDownloadMegabytes"; written back with the default when missing, so it can be changed).
	static Options OptionsFromPreferences ();

	SampleLibrary (const std::filesystem::path& samplesFolder, ProjectOpener& opener, const Options& options);
	SampleLibrary (const std::filesystem::path& samplesFolder, ProjectOpener& opener);
	// Running downloads are cancelled and leave no files; nobody is told any more.
	~SampleLibrary ();
	SampleLibrary (const SampleLibrary&) = delete;
	SampleLibrary& operator= (const SampleLibrary&) = delete;

	void Refresh ();
	void Enumerate (KR::FunctionRef<void (const HS::SampleProject&)> callback) const;
	bool Remove (const KR::UniString& title);
	// Returns at once; reports Started (when the transfer really begins: at most
	// `maxConcurrentDownloads` run at once), UpdateProgress (percent), then Success, Cancelled or
	// Failed. A waiting download that is cancelled reports Cancelled alone.
	// `expectedBytes`: the size the sample's record names, 0 for none; a file of another size fails.
	void Download (const KR::UniString& key, const KR::UniString& title, const KR::UniString& url,
				   const KR::UniString& image, std::uint64_t expectedBytes = 0);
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
	void Finished (const KR::UniString& key, const std::filesystem::path& file);
	void StartWaiting ();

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

}
