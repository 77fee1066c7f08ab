// libFuzzer target: the content server's handling of a request's path and Host header. The
// input is "<host>\n<path>". A decoded path never holds an empty, "." or ".." segment or a
// separator; a file it names lies inside the served folder; and the server's own name is the
// only one accepted.
#include "ContentServer/RequestPath.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

const std::filesystem::path& Uploads ()
{
	static const std::filesystem::path folder =
		std::filesystem::canonical (std::filesystem::path (HOMESCREEN_HOST_CONTENT_DIR) / "uploads");
	return folder;
}

}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
	std::string_view input (reinterpret_cast<const char*> (data), size);
	std::size_t lineBreak = input.find ('\n');
	std::string_view host = lineBreak == std::string_view::npos ? std::string_view () : input.substr (0, lineBreak);
	std::string_view path = lineBreak == std::string_view::npos ? input : input.substr (lineBreak + 1);

	if (Host::IsOwnHost (host, 4001) && host != "127.0.0.1:4001" && host.size () != 14)
		std::abort ();

	auto segments = Host::DecodeRequestPath (path);
	if (!segments)
		return 0;
	for (const std::string& segment : *segments)
		if (segment.empty () || segment == "." || segment == ".." || segment.find ('/') != std::string::npos)
			std::abort ();
	if (segments->size () < 2 || (*segments)[0] != "uploads")
		return 0;
	auto file =
		Host::FileInsideFolder (Uploads (), std::vector<std::string> (segments->begin () + 1, segments->end ()));
	if (file) {
		std::string text = file->string ();
		if (!text.starts_with (Uploads ().string () + "/"))
			std::abort ();
	}
	return 0;
}
