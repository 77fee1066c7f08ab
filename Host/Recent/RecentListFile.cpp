/*
 * Converts between a RecentList and its JSON file. Reading collects entries and pins first and
 * replaces the list only at the end, so a damaged file leaves the list in memory untouched. Single
 * bad entries are skipped, while a file without a usable "projects" array counts as damaged as a
 * whole. A caller that changes the list takes a Lock, reads, changes and writes while still
 * holding it; Read and Write do not lock by themselves.
 */
#include "Recent/RecentListFile.hpp"

#include "FL/AtomicFile.hpp"
#include "FL/FileContents.hpp"
#include "KR/Assert.hpp"
#include "Recent/RecentList.hpp"
#include "WB/JsonMembers.hpp"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Host {

namespace {

constexpr int formatVersion = 1;

using Json = nlohmann::json;

// Metadata is stored as an array of pairs, not as an object, because a JSON object would sort the
// keys and merge repeated ones.
Json ToJson (const RecentEntry& entry)
{
	Json images = Json::array ();
	for (const auto& image : entry.planImages)
		images.push_back (image.string ());
	Json metadata = Json::array ();
	for (const auto& [key, value] : entry.metadata)
		metadata.push_back (Json::array ({key.ToUtf8 (), value.ToUtf8 ()}));
	return Json {{"path", entry.path.string ()},   {"name", entry.name.ToUtf8 ()},
				 {"type", entry.type.ToUtf8 ()},   {"lastUsed", entry.lastUsed},
				 {"isRecovery", entry.isRecovery}, {"thumbnail", entry.thumbnail.string ()},
				 {"planImages", images},		   {"metadata", metadata}};
}

// Only a value that is no object, or a path that is empty or relative, rejects the entry. Other
// members of the wrong kind fall back to a default, so one odd value does not cost the user the
// project.
bool FromJson (const Json& object, RecentEntry& entry)
{
	if (!object.is_object ())
		return false;
	std::filesystem::path path (WB::TextMember (object, "path"));
	if (path.empty () || !path.is_absolute ())
		return false;
	entry.path = RecentList::Normalized (path);
	entry.name = KR::UniString (WB::TextMember (object, "name"));
	// An entry at "/p/Dune House.x" without a name is listed as "Dune House".
	if (entry.name.IsEmpty ())
		entry.name = KR::UniString (path.stem ().string ());
	entry.type = KR::UniString (WB::TextMember (object, "type"));
	auto lastUsed = object.find ("lastUsed");
	// A missing time, a text or a fraction such as 1.5 gives 0, the start of 1970.
	entry.lastUsed = lastUsed != object.end () && lastUsed->is_number_integer () ? lastUsed->get<std::int64_t> () : 0;
	auto recovery = object.find ("isRecovery");
	entry.isRecovery = recovery != object.end () && recovery->is_boolean () && recovery->get<bool> ();
	entry.thumbnail = WB::TextMember (object, "thumbnail");
	auto images = object.find ("planImages");
	if (images != object.end () && images->is_array ())
		for (const auto& image : *images)
			if (image.is_string ())
				entry.planImages.emplace_back (image.get<std::string> ());
	auto metadata = object.find ("metadata");
	if (metadata != object.end () && metadata->is_array ())
		for (const auto& pair : *metadata)
			if (pair.is_array () && pair.size () == 2 && pair[0].is_string () && pair[1].is_string ())
				entry.metadata.emplace_back (KR::UniString (pair[0].get<std::string> ()),
											 KR::UniString (pair[1].get<std::string> ()));
	return true;
}

}

// Locks a separate file beside the list, because the atomic write renames a new file into place
// and a lock on the list itself would stay with the replaced one. The lock belongs to this open
// descriptor, so a second Lock in the same process would wait for the first: do not nest them.
RecentListFile::Lock::Lock (const RecentListFile& listFile)
{
	std::filesystem::path lockFile = listFile.file;
	lockFile += ".lock";
	// O_CLOEXEC keeps a started program from inheriting the descriptor, which would hold the lock
	// on after this host lets go.
	descriptor = ::open (lockFile.c_str (), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
	if (descriptor < 0)
		return;
	// Waits until the other holder is done; a signal that interrupts the wait only starts it
	// again.
	while (::flock (descriptor, LOCK_EX) != 0 && errno == EINTR) {
	}
}

RecentListFile::Lock::~Lock ()
{
	// Closing releases the lock. The lock file stays, so that the next hosts all open the same
	// one.
	if (descriptor >= 0)
		::close (descriptor);
}

RecentListFile::RecentListFile (std::filesystem::path file) : file (std::move (file))
{
}

bool RecentListFile::Exists () const
{
	std::error_code error;
	// Does not follow links, so a symbolic link with a lost target still counts as a stored list.
	return std::filesystem::exists (std::filesystem::symlink_status (file, error));
}

void RecentListFile::RemoveStaleTemporaryFiles () const
{
	FL::RemoveStaleTemporaryFiles (FL::Location (file));
}

KR::ErrorStatus RecentListFile::Read (RecentList& list)
{
	std::string text;
	KR::ErrorStatus readStatus = FL::ReadFileContents (FL::Location (file), text);
	if (readStatus.GetErrorCode () == ENOENT) {
		list.Replace ({}, {});
		return {};
	}
	// With exceptions turned off, a syntax error yields a discarded value, which the check below
	// treats as damage.
	Json document = readStatus.IsOK () ? Json::parse (text, nullptr, false) : Json ();
	auto projects = document.is_object () ? document.find ("projects") : document.end ();
	if (!readStatus.IsOK () || document.is_discarded () || projects == document.end () || !projects->is_array ())
		return PutDamagedFileAside (readStatus);
	std::vector<RecentEntry> entries;
	for (const auto& object : *projects) {
		RecentEntry entry;
		if (FromJson (object, entry))
			entries.push_back (std::move (entry));
	}
	std::vector<std::filesystem::path> pins;
	auto pinned = document.find ("pinned");
	// A file without pins is still valid; it gives an empty pin list.
	if (pinned != document.end () && pinned->is_array ())
		for (const auto& path : *pinned)
			if (path.is_string ())
				pins.push_back (RecentList::Normalized (path.get<std::string> ()));
	list.Replace (std::move (entries), pins);
	return {};
}

KR::ErrorStatus RecentListFile::PutDamagedFileAside (const KR::ErrorStatus& readStatus)
{
	std::string why = readStatus.IsOK () ? "it is damaged" : readStatus.GetErrorMessage ().ToUtf8 ();
	FL::Location aside;
	KR::ErrorStatus asideStatus = FL::PutAside (FL::Location (file), aside);
	KR::ErrorStatus status;
	if (asideStatus.IsOK ()) {
		// Kept under a name of its own rather than overwritten by the next change.
		status = KR::ErrorStatus (EINVAL, KR::UniString ("the recent projects list \"" + file.string () +
														 "\" could not be read (" + why + "); it was kept as \"" +
														 aside.ToDisplayText ().ToUtf8 () + "\""));
	} else {
		// Nothing resets this, so Write refuses for as long as this object lives.
		keepsDamagedFile = true;
		status = KR::ErrorStatus (
			EINVAL, KR::UniString ("the recent projects list \"" + file.string () + "\" could not be read (" + why +
								   ") and could not be put aside (" + asideStatus.GetErrorMessage ().ToUtf8 () +
								   "); changes are not saved"));
	}
	KR_WARNING (status.GetErrorMessage ());
	return status;
}

KR::ErrorStatus RecentListFile::Write (const RecentList& list) const
{
	KR::ErrorStatus status;
	if (keepsDamagedFile) {
		status = KR::ErrorStatus (EPERM, KR::UniString ("the recent projects list is not saved: \"" + file.string () +
														"\" holds a damaged list that could not be put aside"));
	} else {
		Json projects = Json::array ();
		for (const RecentEntry& entry : list.GetEntries ())
			projects.push_back (ToJson (entry));
		Json pinned = Json::array ();
		for (const auto& pin : list.GetPins ())
			pinned.push_back (pin.string ());
		Json document {{"version", formatVersion}, {"projects", projects}, {"pinned", pinned}};
		// The replace handler puts a substitute character where bytes are not valid UTF-8, as can
		// happen in file names; the default would throw and nothing would be saved.
		status = FL::WriteFileAtomically (FL::Location (file),
										  document.dump (1, '\t', false, Json::error_handler_t::replace) + "\n");
	}
	if (!status.IsOK ())
		KR_WARNING (status.GetErrorMessage ());
	return status;
}

}
