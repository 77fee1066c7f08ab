/*
 * Turns untrusted request text into checked values: a path into decoded segments, segments into a
 * real file below a folder, and a Host header into yes or no. Refusal is an empty result or false,
 * not an exception.
 */
#include "ContentServer/RequestPath.hpp"

#include "KR/GLibHandles.hpp"

#include <glib.h>

#include <algorithm>

namespace Host {

std::optional<std::vector<std::string>> DecodeRequestPath (std::string_view path)
{
	std::vector<std::string> segments;
	std::size_t start = 0;
	// Ends because `start` becomes size + 1 after the last part; a trailing slash gives an empty
	// part, which is skipped.
	while (start <= path.size ()) {
		std::size_t end = path.find ('/', start);
		if (end == std::string_view::npos)
			end = path.size ();
		std::string part (path.substr (start, end - start));
		start = end + 1;
		if (part.empty ())
			continue;
		// Percent-decoding stops at a NUL in the input, so one there is refused before it.
		if (part.find ('\0') != std::string::npos)
			return std::nullopt;
		// Decoding after the split keeps "a%2Fb" from becoming two segments: GLib returns null for
		// an encoded slash, an encoded NUL or a malformed escape.
		KR::GCharHandle decoded (g_uri_unescape_string (part.c_str (), "/"));
		if (!decoded)
			return std::nullopt;
		std::string segment (decoded.Get ());
		// Tested after decoding, so that "%2e%2e" is caught as well.
		if (segment == "." || segment == "..")
			return std::nullopt;
		segments.push_back (std::move (segment));
	}
	return segments;
}

std::optional<std::filesystem::path> FileInsideFolder (const std::filesystem::path& folder,
													   const std::vector<std::string>& segments)
{
	std::error_code error;
	std::filesystem::path root = std::filesystem::canonical (folder, error);
	if (error || segments.empty ())
		return std::nullopt;
	std::filesystem::path file = root;
	for (const std::string& segment : segments) {
		if (segment.empty () || segment == "." || segment == ".." || segment.find ('/') != std::string::npos ||
			segment.find ('\0') != std::string::npos)
			return std::nullopt;
		file /= segment;
	}
	// Resolves the links and fails if the file does not exist.
	std::filesystem::path real = std::filesystem::canonical (file, error);
	if (error || !std::filesystem::is_regular_file (real, error) || error)
		return std::nullopt;
	// Inside means below the root, segment by segment (not merely a common text prefix).
	auto [rootEnd, realAt] = std::mismatch (root.begin (), root.end (), real.begin (), real.end ());
	// With root /c/uploads, the path /c/uploads-old/x differs at the second name and is refused.
	if (rootEnd != root.end () || realAt == real.end ())
		return std::nullopt;
	return real;
}

bool IsOwnHost (std::string_view host, std::uint16_t port)
{
	std::string suffix = ":" + std::to_string (port);
	// The "<=" also refuses a header with a port but no name.
	if (host.size () <= suffix.size () || host.substr (host.size () - suffix.size ()) != suffix)
		return false;
	std::string_view name = host.substr (0, host.size () - suffix.size ());
	return name == "127.0.0.1" ||
		   (name.size () == 9 && g_ascii_strncasecmp (std::string (name).c_str (), "localhost", 9) == 0);
}

}
