#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Host {

// The path's segments, percent-decoded one by one; nothing when a segment holds an encoded
// separator or NUL, or is "." or "..". Empty segments are skipped.
std::optional<std::vector<std::string>> DecodeRequestPath (std::string_view path);

// The regular file that `segments` name below `folder`, as a canonical path, when it is inside
// the canonical folder: a link anywhere on the way that leads out of the folder is refused.
std::optional<std::filesystem::path> FileInsideFolder (const std::filesystem::path& folder,
													   const std::vector<std::string>& segments);

// Whether a request's Host header names this server ("127.0.0.1:<port>" or "localhost:<port>"),
// so that a page whose own name was made to point at the loopback address is not answered.
bool IsOwnHost (std::string_view host, std::uint16_t port);

}
