/*
 * Keeps three vectors in step: the entries from the top down, the pinned paths, and a memory of
 * removals. After each public change a path is listed at most once, and each pin belongs to a
 * listed entry and appears once. Pins hold only paths, so an entry can move without touching its
 * pin. Methods compare paths exactly, so callers must pass them in the form that Normalized
 * returns.
 */
#include "Recent/RecentList.hpp"

#include <algorithm>
#include <iterator>
#include <set>

namespace Host {

namespace {

auto FindEntry (std::vector<RecentEntry>& entries, const std::filesystem::path& path)
{
	return std::find_if (entries.begin (), entries.end (),
						 [&] (const RecentEntry& entry) { return entry.path == path; });
}

}

// "/a/b/../c" becomes "/a/c" without looking at the disk, so symbolic links are not resolved. If
// no absolute path can be formed, the path as given is tidied instead.
std::filesystem::path RecentList::Normalized (const std::filesystem::path& path)
{
	std::error_code error;
	std::filesystem::path absolute = std::filesystem::absolute (path, error);
	return (error ? path : absolute).lexically_normal ();
}

bool RecentList::Contains (const std::filesystem::path& path) const
{
	return std::any_of (entries.begin (), entries.end (),
						[&] (const RecentEntry& entry) { return entry.path == path; });
}

void RecentList::Replace (std::vector<RecentEntry> storedEntries, const std::vector<std::filesystem::path>& storedPins)
{
	entries.clear ();
	for (RecentEntry& entry : storedEntries)
		if (!Contains (entry.path) && entries.size () < maxEntries)
			entries.push_back (std::move (entry));
	// Pins come after the entries because Contains must see the new list.
	pins.clear ();
	for (const auto& pin : storedPins)
		if (Contains (pin) && std::find (pins.begin (), pins.end (), pin) == pins.end ())
			pins.push_back (pin);
}

void RecentList::RecordUse (RecentEntry entry)
{
	auto found = FindEntry (entries, entry.path);
	if (found != entries.end ()) {
		// What the new entry lacks is moved out of the old one, so this must happen before the
		// erase. Name, time and recovery mark are taken from the new entry as they are.
		if (entry.metadata.empty ())
			entry.metadata = std::move (found->metadata);
		if (entry.planImages.empty ())
			entry.planImages = std::move (found->planImages);
		if (entry.thumbnail.empty ())
			entry.thumbnail = std::move (found->thumbnail);
		if (entry.type.IsEmpty ())
			entry.type = std::move (found->type);
		entries.erase (found);
	}
	entries.insert (entries.begin (), std::move (entry));
	Trim ();
}

void RecentList::Add (std::vector<RecentEntry> newEntries)
{
	// Contains sees entries appended a moment ago, so a path repeated within the batch is also
	// added once.
	for (RecentEntry& entry : newEntries)
		if (!Contains (entry.path) && entries.size () < maxEntries)
			entries.push_back (std::move (entry));
}

bool RecentList::Remove (const std::filesystem::path& path)
{
	auto found = FindEntry (entries, path);
	if (found == entries.end ())
		return false;
	// Place and neighbours are noted before anything is erased, as the erase would shift them.
	RemovedEntry memory {*found, static_cast<std::size_t> (found - entries.begin ()), {}, {}, std::nullopt};
	if (found != entries.begin ())
		memory.before = std::prev (found)->path;
	if (std::next (found) != entries.end ())
		memory.after = std::next (found)->path;
	auto pin = std::find (pins.begin (), pins.end (), path);
	if (pin != pins.end ()) {
		memory.pinIndex = static_cast<std::size_t> (pin - pins.begin ());
		pins.erase (pin);
	}
	entries.erase (found);
	removed.push_back (std::move (memory));
	if (removed.size () > maxRemembered)
		removed.erase (removed.begin ());
	return true;
}

bool RecentList::Restore (const std::vector<std::filesystem::path>& paths)
{
	std::set<std::filesystem::path> wanted (paths.begin (), paths.end ());
	// An empty path means that there was no neighbour on that side.
	auto At = [this] (const std::filesystem::path& path) {
		return path.empty () ? entries.end () : FindEntry (entries, path);
	};
	bool restored = false;
	// Undoing the removals in reverse order puts every entry back at its own place.
	for (std::size_t i = removed.size (); i > 0; --i) {
		RemovedEntry& memory = removed[i - 1];
		if (wanted.count (memory.entry.path) == 0)
			continue;
		if (At (memory.entry.path) == entries.end ()) {
			// A former top entry returns to the top; others go below their old upper neighbour,
			// else above the lower one, else to the old index, capped at the end. If B is removed
			// from A, B, C and N is then recorded, the list N, A, C becomes N, A, B, C.
			std::size_t index = std::min (memory.index, entries.size ());
			if (memory.index == 0)
				index = 0;
			else if (auto before = At (memory.before); before != entries.end ())
				index = static_cast<std::size_t> (before - entries.begin ()) + 1;
			else if (auto after = At (memory.after); after != entries.end ())
				index = static_cast<std::size_t> (after - entries.begin ());
			// The path is copied into the pins before the entry is moved away below.
			if (memory.pinIndex.has_value ())
				pins.insert (pins.begin () + static_cast<std::ptrdiff_t> (std::min (*memory.pinIndex, pins.size ())),
							 memory.entry.path);
			entries.insert (entries.begin () + static_cast<std::ptrdiff_t> (index), std::move (memory.entry));
			restored = true;
		}
		wanted.erase (memory.entry.path);
		removed.erase (removed.begin () + static_cast<std::ptrdiff_t> (i - 1));
	}
	if (restored)
		Trim ();
	return restored;
}

bool RecentList::SetPinned (const std::vector<std::filesystem::path>& paths, bool pinned)
{
	bool changed = false;
	for (const std::filesystem::path& path : paths) {
		auto pin = std::find (pins.begin (), pins.end (), path);
		if (pinned == (pin != pins.end ()) || (pinned && !Contains (path)))
			continue;
		if (pinned)
			pins.push_back (path);
		else
			pins.erase (pin);
		changed = true;
	}
	return changed;
}

void RecentList::Trim ()
{
	// Going from the bottom up, an erase leaves the indexes still to be visited valid.
	for (std::size_t i = entries.size (); i > 0 && entries.size () > maxEntries; --i)
		if (std::find (pins.begin (), pins.end (), entries[i - 1].path) == pins.end ())
			entries.erase (entries.begin () + static_cast<std::ptrdiff_t> (i - 1));
	// Reached only when more than the maximum are pinned, such as 51 pins after a restore; the
	// lowest entries then go despite their pins.
	if (entries.size () > maxEntries)
		entries.resize (maxEntries);
	std::erase_if (pins, [this] (const std::filesystem::path& pin) { return !Contains (pin); });
}

}
