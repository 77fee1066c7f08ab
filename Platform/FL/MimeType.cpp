/*
 * Finds a file's content type from its name alone, without opening the file.
 */
#include "FL/MimeType.hpp"

#include <glib.h>

#include <string_view>
#include <utility>

namespace FL {

std::string MimeTypeOf (const std::filesystem::path& file)
{
	static constexpr std::pair<std::string_view, std::string_view> types[] = {
		{".png", "image/png"},		   {".jpg", "image/jpeg"},
		{".jpeg", "image/jpeg"},	   {".svg", "image/svg+xml"},
		{".gif", "image/gif"},		   {".webp", "image/webp"},
		{".json", "application/json"}, {".html", "text/html; charset=utf-8"},
	};
	std::string extension = file.extension ().string ();
	// Only ASCII letters change, whatever the locale: "A.PNG" gives ".png". A name without an
	// extension gives an empty text, which matches no entry.
	for (char& c : extension)
		c = g_ascii_tolower (c);
	for (const auto& [known, type] : types)
		if (extension == known)
			return std::string (type);
	return {};
}

}
