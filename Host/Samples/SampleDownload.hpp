#pragma once

#include "KR/UniString.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

typedef struct _SoupSession SoupSession;

namespace Host {

// One sample-project transfer over HTTP or HTTPS on the GLib main loop. The bytes go to a
// hidden temporary file in the target folder that is removed unless the transfer completes;
// redirects are followed by hand so that their number and their schemes can be checked.
// Pending main-loop callbacks keep the object alive; Detach makes it finish silently.
class SampleDownload final : public std::enable_shared_from_this<SampleDownload> {
public:
	enum class Outcome {
		Success,
		Cancelled,
		Failed
	};

	class IListener {
	public:
		virtual ~IListener () = default;
		virtual void OnStarted (SampleDownload& download) = 0;
		virtual void OnProgress (SampleDownload& download, int percent) = 0;
		// On success `file` is the complete, closed temporary file, now the listener's to move
		// or delete; otherwise it is already gone and `reason` says why.
		virtual void OnFinished (SampleDownload& download, Outcome outcome, const std::filesystem::path& file,
								 const std::string& reason) = 0;
	};

	struct Options {
		int maxRedirects = 5;
		// The most bytes the file may have (after any content decoding); 0 for no limit. More
		// fails the download at once and removes the partial file.
		std::uint64_t maxBytes = 0;
		// The size the sample's record names; 0 when it names none. Another size fails the download.
		std::uint64_t expectedBytes = 0;
		// A transfer slower than this over a whole window fails ("too slow"); 0 for no minimum.
		std::uint64_t minBytesPerSecond = 512;
		unsigned throughputWindowMs = 30000;
	};

	static constexpr const char* temporaryPrefix = ".download-";

	// Starts from the main loop, after the caller has returned.
	static std::shared_ptr<SampleDownload> Start (SoupSession* session, IListener& listener, const KR::UniString& key,
												  const KR::UniString& url, const std::filesystem::path& folder,
												  const Options& options);
	~SampleDownload ();
	SampleDownload (const SampleDownload&) = delete;
	SampleDownload& operator= (const SampleDownload&) = delete;

	void Cancel ();
	// No listener calls any more; the transfer is cancelled and cleans up after itself.
	void Detach ();

	const KR::UniString& GetKey () const { return key; }
	const KR::UniString& GetUrl () const { return url; }

private:
	struct Impl;
	struct Token;

	SampleDownload (SoupSession* session, IListener& listener, const KR::UniString& key, const KR::UniString& url,
					const std::filesystem::path& folder, const Options& options);

	KR::UniString key;
	KR::UniString url;
	std::unique_ptr<Impl> impl;
};

}
