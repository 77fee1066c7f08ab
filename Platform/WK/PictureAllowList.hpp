#pragma once

#include "KR/UniString.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace WK {

// The scheme of the URLs under which the browser controls show local pictures. Pages name it in
// their Content-Security-Policy for images.
inline constexpr const char* PictureScheme = "homescreen-image";

// The local picture files the browser controls may show, each under a short URL of the picture
// scheme, so that pages get pictures without reading local files and without data URLs. Only
// files on the list are served; the desktop engine answers everything else with 404. A file
// keeps its URL while it stays on the list; a URL that left the list never names another file.
class PictureAllowList final {
public:
	// The list the desktop engine serves from.
	static PictureAllowList& Shared ();

	PictureAllowList () = default;
	PictureAllowList (const PictureAllowList&) = delete;
	PictureAllowList& operator= (const PictureAllowList&) = delete;

	// A picture file as a look off the main thread found it: the folder resolved, the file itself
	// a regular file (no link), and its identity then.
	struct CheckedFile {
		std::filesystem::path file;
		std::uint64_t device = 0;
		std::uint64_t inode = 0;
	};

	// Makes the list exactly these files and gives the URL of each, in order: the empty text for a
	// file that is not an existing picture (SVG, PNG, JPEG, GIF or WebP, not a symbolic link).
	// Looks at every file, in the calling thread.
	std::vector<KR::UniString> Replace (const std::vector<std::filesystem::path>& files);
	// The same from files already looked at: nothing touches the disk (a folder that does not
	// answer cannot block the caller). Nothing stands for a file that is absent or did not answer.
	std::vector<KR::UniString> ReplaceChecked (const std::vector<std::optional<CheckedFile>>& files);
	// Adds one file; its URL, or the empty text as above.
	KR::UniString Allow (const std::filesystem::path& file);
	void Clear ();
	std::size_t GetSize () const { return pictures.byId.size (); }

	// What the engine answers for a URL of the scheme.
	struct Answer {
		int status = 404;
		// The picture's MIME type when the status is 200.
		std::string mimeType;
		// The open file (200 only), positioned at its start; the receiver closes it.
		int descriptor = -1;
		std::uint64_t size = 0;
	};
	// Opens the file behind the URL for reading, never through a symbolic link and only while it
	// is still the regular file that was allowed (same folder, same device and inode, no second
	// name elsewhere through a hard link): 200 with the file, or 404.
	Answer Open (std::string_view url) const;

	// Open in two steps, so that the file can be opened off the main thread: the entry behind
	// the URL (a copy, nothing when none), then the look at the disk, which touches no list.
	struct Entry {
		std::filesystem::path file;
		std::string mimeType;
		std::uint64_t device = 0;
		std::uint64_t inode = 0;
	};
	std::optional<Entry> Find (std::string_view url) const;
	static Answer OpenEntry (const Entry& entry);

	// The MIME type of a picture file name, or the empty text when it is no picture.
	static std::string PictureMimeType (const std::filesystem::path& file);

private:
	struct Picture {
		// The allowed file with its folder resolved; the file name itself is never a link.
		std::filesystem::path file;
		std::string mimeType;
		std::uint64_t device = 0;
		std::uint64_t inode = 0;
	};

	struct Pictures {
		std::map<std::uint64_t, Picture> byId;
		std::map<std::filesystem::path, std::uint64_t> byFile;
	};

	std::optional<std::uint64_t> IdOf (std::string_view url) const;
	KR::UniString Add (const std::filesystem::path& file, Pictures& into);
	KR::UniString Add (const CheckedFile& file, Pictures& into);

	Pictures pictures;
	std::uint64_t nextId = 1;
};

}
