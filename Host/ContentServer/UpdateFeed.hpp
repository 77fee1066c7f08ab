#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Host {

// The demo update feed of the content server ("/updates"): the feed read from the content
// folder, completed with the package's address and checksum, and the demo package itself,
// whose bytes are made on the fly.
class UpdateFeed final {
public:
	explicit UpdateFeed (const std::filesystem::path& contentFolder);

	// The feed as JSON, with "{{server}}" replaced by the server's address.
	std::string FeedJson (const std::string& serverAddress) const;
	// The package's size when `path` ("/updates/...") names it.
	std::optional<std::uint64_t> FindPackage (const std::string& path) const;
	// A page next to the feed ("release-notes.html"), when there is one.
	std::optional<std::filesystem::path> FindPage (const std::string& name) const;

private:
	std::filesystem::path folder;
	nlohmann::json feed;
	std::string packagePath;
	std::uint64_t packageSize = 0;
	std::string packageSha256;
};

}
