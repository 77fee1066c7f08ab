#pragma once

#include "ContentServer/ConnectionListener.hpp"
#include "KR/ErrorStatus.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Host {

class ContentCatalog;

// The local content server of the demo: libsoup on 127.0.0.1 at a free port, on the GLib main
// loop. Serves the published content tree (tools/publish-content.mjs) the way a static server
// does: the page's content requests ("/api/homescreen/...") and the demo images under
// "/uploads/...", with validators, max-age and 304s; plus the generated sample files. It sends
// the headers that let a page loaded from a file read the answers. Only requests that name the server by its loopback
// address are answered; connections are capped and timed (see ConnectionListener).
class ContentServer final {
public:
	struct Options {
		explicit Options (std::uint64_t bytesPerSecond = 0) : bytesPerSecond (bytesPerSecond) {}

		// Generated sample files are sent at this rate so that the download progress shows;
		// 0 sends them as fast as the connection takes them.
		std::uint64_t bytesPerSecond = 0;
		ConnectionListener::Limits limits;
	};

	// `publishedFolder`: the tree that tools/publish-content.mjs wrote.
	ContentServer (const std::filesystem::path& publishedFolder, const Options& options);
	explicit ContentServer (const std::filesystem::path& publishedFolder);
	~ContentServer ();
	ContentServer (const ContentServer&) = delete;
	ContentServer& operator= (const ContentServer&) = delete;

	bool IsRunning () const { return !address.empty (); }
	const KR::ErrorStatus& GetStatus () const { return status; }
	// "http://127.0.0.1:<port>", without a trailing slash; empty when not running.
	const std::string& GetAddress () const { return address; }

private:
	struct Impl;

	std::unique_ptr<Impl> impl;
	std::string address;
	KR::ErrorStatus status;
};

}
