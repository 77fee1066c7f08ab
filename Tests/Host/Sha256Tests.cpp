/*
 * Checks the SHA-256 helper against known digests, feeding it through a reader callback in pieces
 * of different sizes, and checks its answer for a missing file.
 */
#include "Services/Sha256.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The digest does not depend on how the bytes are cut into chunks.
TEST (HostSha256, DigestsTheBytesHoweverTheyArriveInChunks)
{
	struct Case {
		std::string bytes;
		std::size_t piece;
		const char* digest;
	};
	const std::string million (1000000, 'a');
	const Case cases[] = {
		{"", 1, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
		{"abc", 1, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
		{"abc", 3, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
		{million, 70000, "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
	};
	for (const Case& c : cases) {
		std::size_t offset = 0;
		// Returns at most one piece per call and 0 once all bytes are handed out. For "abc" in
		// pieces of 1 the counts are 1, 1, 1, 0.
		std::string digest = Host::Sha256Of ([&] (char* chunk, std::size_t capacity) {
			std::size_t count = std::min ({capacity, c.piece, c.bytes.size () - offset});
			std::copy_n (c.bytes.data () + offset, count, chunk);
			offset += count;
			return count;
		});
		EXPECT_EQ (digest, c.digest) << c.bytes.size () << " bytes in pieces of " << c.piece;
	}
	EXPECT_EQ (Host::FileSha256 ("/nonexistent/file"), "");
}

}
