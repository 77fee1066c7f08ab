#pragma once

#include "Recent/RecentEntry.hpp"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace Host {

// The recent list's rules on values alone: the order of the entries, their pins, and the entries
// removed in this session that can be put back. Paths are compared as given (the store hands
// them over normalized); nothing here looks at a file.
class RecentList final {
public:
	static constexpr std::size_t maxEntries = 50;
	// Bounded: a long session of removals keeps only the latest ones restorable.
	static constexpr std::size_t maxRemembered = 500;

	// The absolute, lexically normal form under which the list keeps a path.
	static std::filesystem::path Normalized (const std::filesystem::path& path);

	const std::vector<RecentEntry>& GetEntries () const { return entries; }
	// Pinned paths, first pinned first.
	const std::vector<std::filesystem::path>& GetPins () const { return pins; }
	bool Contains (const std::filesystem::path& path) const;

	// Takes the entries and pins as they were stored: a path listed twice keeps its first entry,
	// entries over the maximum are dropped, and only pins of listed entries count, once each.
	// The removed entries stay restorable.
	void Replace (std::vector<RecentEntry> storedEntries, const std::vector<std::filesystem::path>& storedPins);

	// Puts the project at the top; an entry of that path keeps its metadata, images and type
	// unless the new one brings its own. Trims to the maximum.
	void RecordUse (RecentEntry entry);
	// Appends entries below the others, as given, while there is room (used to seed the list).
	void Add (std::vector<RecentEntry> newEntries);
	// Drops the entry and its pin and remembers both, with the entry's place, for Restore.
	bool Remove (const std::filesystem::path& path);
	// Puts back removed entries at their places, the last removed first, pins included; paths
	// that were not removed are ignored. True when any came back.
	bool Restore (const std::vector<std::filesystem::path>& paths);
	// Pins or unpins each path; paths already so, or not listed (for pinning), are left out.
	// True when any changed.
	bool SetPinned (const std::vector<std::filesystem::path>& paths, bool pinned);
	// Over the maximum, the oldest unpinned entries go first (a pin keeps a project on the list);
	// pins of entries gone go too.
	void Trim ();

private:
	struct RemovedEntry {
		RecentEntry entry;
		std::size_t index = 0;
		// Its neighbours then: it goes back beside them when they are still there.
		std::filesystem::path before;
		std::filesystem::path after;
		std::optional<std::size_t> pinIndex;
	};

	std::vector<RecentEntry> entries;
	std::vector<std::filesystem::path> pins;
	std::vector<RemovedEntry> removed;
};

}
