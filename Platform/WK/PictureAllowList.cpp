#include "WK/PictureAllowList.hpp"

#include "FL/MimeType.hpp"

#include <charconv>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WK {

namespace {

// The URL of an entry: the scheme, a fixed host and the entry's number.
constexpr std::string_view UrlHost = "://local/";

std::string UrlPrefix ()
{
	return std::string (PictureScheme) + std::string (UrlHost);
}

// The file with its folder resolved, or nothing when the folder does not exist.
std::optional<std::filesystem::path> Resolved (const std::filesystem::path& file)
{
	std::error_code error;
	std::filesystem::path absolute = std::filesystem::absolute (file, error);
	if (error || !absolute.has_filename ())
		return std::nullopt;
	std::filesystem::path folder = std::filesystem::canonical (absolute.parent_path (), error);
	if (error)
		return std::nullopt;
	return folder / absolute.filename ();
}

// The identity of a regular file that is no link, or nothing.
std::optional<PictureAllowList::CheckedFile> PlainFile (const std::filesystem::path& file)
{
	struct stat status {};
	if (::lstat (file.c_str (), &status) != 0 || !S_ISREG (status.st_mode))
		return std::nullopt;
	return PictureAllowList::CheckedFile {file, static_cast<std::uint64_t> (status.st_dev),
										  static_cast<std::uint64_t> (status.st_ino)};
}

// Where the open file really is, as the system knows it.
std::optional<std::filesystem::path> PathOf (int descriptor)
{
	std::error_code error;
	std::filesystem::path path = std::filesystem::read_symlink ("/proc/self/fd/" + std::to_string (descriptor), error);
	if (error)
		return std::nullopt;
	return path;
}

}

PictureAllowList& PictureAllowList::Shared ()
{
	static PictureAllowList list;
	return list;
}

std::string PictureAllowList::PictureMimeType (const std::filesystem::path& file)
{
	std::string type = FL::MimeTypeOf (file);
	return type.starts_with ("image/") ? type : std::string ();
}

KR::UniString PictureAllowList::Add (const std::filesystem::path& fileIn, Pictures& into)
{
	if (PictureMimeType (fileIn).empty ())
		return {};
	std::optional<std::filesystem::path> file = Resolved (fileIn);
	std::optional<CheckedFile> checked = file ? PlainFile (*file) : std::nullopt;
	return checked ? Add (*checked, into) : KR::UniString ();
}

KR::UniString PictureAllowList::Add (const CheckedFile& checked, Pictures& into)
{
	std::string mimeType = PictureMimeType (checked.file);
	if (mimeType.empty () || !checked.file.is_absolute ())
		return {};
	const std::filesystem::path& file = checked.file;
	std::uint64_t id = 0;
	if (auto found = into.byFile.find (file); found != into.byFile.end ())
		id = found->second;
	else if (auto kept = pictures.byFile.find (file); kept != pictures.byFile.end ())
		id = kept->second;
	else
		id = nextId++;
	into.byFile[file] = id;
	into.byId[id] = Picture {file, std::move (mimeType), checked.device, checked.inode};
	return KR::UniString (UrlPrefix () + std::to_string (id));
}

std::vector<KR::UniString> PictureAllowList::Replace (const std::vector<std::filesystem::path>& files)
{
	Pictures next;
	std::vector<KR::UniString> urls;
	urls.reserve (files.size ());
	for (const std::filesystem::path& file : files)
		urls.push_back (Add (file, next));
	pictures = std::move (next);
	return urls;
}

std::vector<KR::UniString> PictureAllowList::ReplaceChecked (const std::vector<std::optional<CheckedFile>>& files)
{
	Pictures next;
	std::vector<KR::UniString> urls;
	urls.reserve (files.size ());
	for (const std::optional<CheckedFile>& file : files)
		urls.push_back (file ? Add (*file, next) : KR::UniString ());
	pictures = std::move (next);
	return urls;
}

KR::UniString PictureAllowList::Allow (const std::filesystem::path& file)
{
	return Add (file, pictures);
}

void PictureAllowList::Clear ()
{
	pictures = Pictures ();
}

std::optional<std::uint64_t> PictureAllowList::IdOf (std::string_view url) const
{
	std::string prefix = UrlPrefix ();
	if (url.size () <= prefix.size () || url.substr (0, prefix.size ()) != prefix)
		return std::nullopt;
	std::string_view digits = url.substr (prefix.size ());
	std::uint64_t id = 0;
	auto [end, error] = std::from_chars (digits.data (), digits.data () + digits.size (), id);
	if (error != std::errc () || end != digits.data () + digits.size ())
		return std::nullopt;
	return id;
}

PictureAllowList::Answer PictureAllowList::Open (std::string_view url) const
{
	std::optional<Entry> entry = Find (url);
	return entry ? OpenEntry (*entry) : Answer ();
}

std::optional<PictureAllowList::Entry> PictureAllowList::Find (std::string_view url) const
{
	std::optional<std::uint64_t> id = IdOf (url);
	auto found = id ? pictures.byId.find (*id) : pictures.byId.end ();
	if (found == pictures.byId.end ())
		return std::nullopt;
	const Picture& picture = found->second;
	return Entry {picture.file, picture.mimeType, picture.device, picture.inode};
}

PictureAllowList::Answer PictureAllowList::OpenEntry (const Entry& picture)
{
	Answer answer;
	// A link put in the file's place is not followed, and the folder must still be the one that
	// was allowed. Not blocking: something other than a file (a pipe) in its place must not hang
	// the caller; it is refused below.
	int descriptor = ::open (picture.file.c_str (), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
	if (descriptor < 0)
		return answer;
	struct stat status {};
	std::optional<std::filesystem::path> openedPath = PathOf (descriptor);
	// A hard link put in the file's place has the same path but another identity; a file with
	// a second name may be a private file linked into the project's folder.
	bool same = ::fstat (descriptor, &status) == 0 && S_ISREG (status.st_mode) && openedPath == picture.file &&
				static_cast<std::uint64_t> (status.st_dev) == picture.device &&
				static_cast<std::uint64_t> (status.st_ino) == picture.inode && status.st_nlink == 1;
	if (!same) {
		::close (descriptor);
		return answer;
	}
	::fcntl (descriptor, F_SETFL, ::fcntl (descriptor, F_GETFL) & ~O_NONBLOCK);
	answer.status = 200;
	answer.mimeType = picture.mimeType;
	answer.descriptor = descriptor;
	answer.size = static_cast<std::uint64_t> (status.st_size);
	return answer;
}

}
