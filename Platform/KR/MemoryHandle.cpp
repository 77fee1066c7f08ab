/*
 * Hands out heap records that each own a byte vector; a std::bad_alloc on the way becomes nullptr.
 */
#include "KR/MemoryHandle.hpp"

#include <cstring>
#include <new>
#include <vector>

struct MHHandleRecord {
	std::vector<unsigned char> bytes;
};

MHHandle MHNewHandle (const void* bytes, std::size_t size)
{
	auto* handle = new (std::nothrow) MHHandleRecord;
	if (handle == nullptr)
		return nullptr;
	try {
		handle->bytes.resize (size);
	} catch (const std::bad_alloc&) {
		delete handle;
		return nullptr;
	}
	// With null `bytes` the block keeps the zeros that resize wrote, so a caller can ask for a
	// cleared block of a given size.
	if (size > 0 && bytes != nullptr)
		std::memcpy (handle->bytes.data (), bytes, size);
	return handle;
}

std::size_t MHGetHandleSize (MHHandle handle)
{
	return handle != nullptr ? handle->bytes.size () : 0;
}

const void* MHGetPointer (MHHandle handle)
{
	return handle != nullptr ? handle->bytes.data () : nullptr;
}

void MHKillHandle (MHHandle handle)
{
	delete handle;
}
