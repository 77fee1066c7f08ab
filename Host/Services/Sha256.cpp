/*
 * Hashes data in chunks of 64 KiB, so memory use does not grow with the input; the file variant
 * only supplies a reader to the general one.
 */
#include "Services/Sha256.hpp"

#include "KR/GLibHandles.hpp"

#include <fstream>
#include <vector>

#include <glib.h>

namespace Host {

std::string Sha256Of (KR::FunctionRef<std::size_t (char* chunk, std::size_t capacity)> fill)
{
	KR::GChecksumHandle checksum (g_checksum_new (G_CHECKSUM_SHA256));
	std::vector<char> chunk (64UL * 1024);
	for (std::size_t count = fill (chunk.data (), chunk.size ()); count > 0;
		 count = fill (chunk.data (), chunk.size ()))
		g_checksum_update (checksum.Get (), reinterpret_cast<const guchar*> (chunk.data ()),
						   static_cast<gssize> (count));
	// The checksum owns this text, so it is copied into the returned string before the handle
	// frees it.
	return g_checksum_get_string (checksum.Get ());
}

std::string FileSha256 (const std::filesystem::path& file)
{
	std::ifstream stream (file, std::ios::binary);
	if (!stream)
		return {};
	return Sha256Of ([&stream] (char* chunk, std::size_t capacity) {
		// A short last read sets the stream's fail state, so the following call ends the data
		// here.
		if (!stream)
			return std::size_t {0};
		stream.read (chunk, static_cast<std::streamsize> (capacity));
		return static_cast<std::size_t> (stream.gcount ());
	});
}

}
