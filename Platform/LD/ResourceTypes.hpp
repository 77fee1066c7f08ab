#pragma once

#include "KR/Types.hpp"

#include <cstddef>

namespace LD {

// A four-character resource type code, "DATA" = 0x44415441.
constexpr KR::UInt32 FourCC (const char (&code)[5])
{
	return static_cast<KR::UInt32> (static_cast<unsigned char> (code[0])) << 24 |
		   static_cast<KR::UInt32> (static_cast<unsigned char> (code[1])) << 16 |
		   static_cast<KR::UInt32> (static_cast<unsigned char> (code[2])) << 8 |
		   static_cast<KR::UInt32> (static_cast<unsigned char> (code[3]));
}

inline constexpr KR::UInt32 DataType = FourCC ("DATA");
// Dialog templates (JSON), by template id.
inline constexpr KR::UInt32 DialogType = FourCC ("DLOG");
// String lists of one language (JSON: list id -> array of texts), named by language code.
inline constexpr KR::UInt32 StringsType = FourCC ("STRS");
// PNG icons, named "I<id>&96" and "I<id>&192".
inline constexpr KR::UInt32 IconType = FourCC ("ICON");

// One resource embedded in a library. Named resources (icons, string lists) have id 0.
struct EmbeddedResource {
	KR::UInt32 type;
	KR::Int32 id;
	const char* name;
	const unsigned char* bytes;
	std::size_t size;
};

// Everything a library carries: what its "instance handle" points to.
struct ModuleImage {
	const EmbeddedResource* resources;
	std::size_t count;
};

}
