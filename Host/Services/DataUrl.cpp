/*
 * Turns a local picture into a base64 data URL, or gives an empty string when the extension is not
 * a listed image type, the path is no regular file, or the file is too large or cannot be opened.
 * The type comes from the extension alone, not from the content.
 */
#include "Services/DataUrl.hpp"

#include <glib.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace Host {

namespace {

const char* MimeType (const std::filesystem::path& file)
{
	std::string extension = file.extension ().string ();
	for (char& c : extension)
		c = g_ascii_tolower (c);
	if (extension == ".svg")
		return "image/svg+xml";
	if (extension == ".png")
		return "image/png";
	if (extension == ".jpg" || extension == ".jpeg")
		return "image/jpeg";
	return nullptr;
}

} // namespace

KR::UniString ImageFileToDataUrl (const std::filesystem::path& file)
{
	const char* mime = MimeType (file);
	std::error_code error;
	if (mime == nullptr || !std::filesystem::is_regular_file (file, error))
		return {};
	auto size = std::filesystem::file_size (file, error);
	// Checked before reading, so that an oversized file is not loaded; a file of exactly the limit
	// still passes.
	if (error || size > maxInlineImageBytes)
		return {};
	std::ifstream stream (file, std::ios::binary);
	std::string bytes ((std::istreambuf_iterator<char> (stream)), std::istreambuf_iterator<char> ());
	if (!stream.good () && !stream.eof ())
		return {};
	std::unique_ptr<gchar, decltype (&g_free)> encoded (
	    g_base64_encode (reinterpret_cast<const guchar*> (bytes.data ()), bytes.size ()), &g_free);
	return KR::UniString (std::string ("data:") + mime + ";base64," + encoded.get ());
}

} // namespace Host
