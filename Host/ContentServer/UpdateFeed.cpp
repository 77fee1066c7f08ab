/*
 * Loads the update feed once, at construction, and answers feed and package requests from memory;
 * only the page lookup goes to the disk each time. The package's size comes from the feed, and its
 * checksum from hashing the generated bytes. A feed that can't be read or parsed leaves the
 * package path empty, so no package is found.
 */
#include "ContentServer/UpdateFeed.hpp"

#include "ContentServer/ContentCatalog.hpp"
#include "FL/FileContents.hpp"
#include "Services/Sha256.hpp"

#include <algorithm>
#include <vector>

namespace Host {

namespace {

std::string GeneratedSha256 (std::uint64_t size)
{
	std::uint64_t offset = 0;
	// The bytes are made chunk by chunk, so the whole package is never held in memory: size 10
	// with capacity 4 returns 4, 4, 2, then 0.
	return Sha256Of ([&offset, size] (char* chunk, std::size_t capacity) {
		if (offset >= size)
			return std::size_t {0};
		std::size_t count = static_cast<std::size_t> (std::min<std::uint64_t> (capacity, size - offset));
		ContentCatalog::FillGeneratedBytes (offset, chunk, count);
		offset += count;
		return count;
	});
}

}

UpdateFeed::UpdateFeed (const std::filesystem::path& contentFolder) : folder (contentFolder / "updates")
{
	std::string text;
	if (!FL::ReadFileContents (FL::Location (folder / "feed.json"), text).IsOK ())
		return;
	// With exceptions off, bad JSON gives a discarded value instead of a throw.
	feed = nlohmann::json::parse (text, nullptr, false);
	if (feed.is_discarded () || !feed.contains ("latest")) {
		feed = nlohmann::json ();
		return;
	}
	packagePath = feed["latest"].value ("package", "");
	packageSize = feed["latest"].value ("size", std::uint64_t {0});
	packageSha256 = GeneratedSha256 (packageSize);
}

std::string UpdateFeed::FeedJson (const std::string& serverAddress) const
{
	nlohmann::json answer = feed;
	if (answer.is_object () && answer.contains ("latest")) {
		// Set on the copy, since the address arrives with each call.
		answer["latest"]["packageUrl"] = serverAddress + packagePath;
		answer["latest"]["sha256"] = packageSha256;
	}
	return ContentCatalog::WithServerAddress (answer.dump (), serverAddress);
}

std::optional<std::uint64_t> UpdateFeed::FindPackage (const std::string& path) const
{
	if (packagePath.empty () || path != packagePath)
		return std::nullopt;
	return packageSize;
}

std::optional<std::filesystem::path> UpdateFeed::FindPage (const std::string& name) const
{
	if (name != "release-notes.html")
		return std::nullopt;
	std::filesystem::path page = folder / name;
	std::error_code error;
	// symlink_status does not follow links, so a link under this name is refused.
	if (!std::filesystem::is_regular_file (std::filesystem::symlink_status (page, error)))
		return std::nullopt;
	return page;
}

}
