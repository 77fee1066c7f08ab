#pragma once

#include "KR/Ref.hpp"
#include "WB/Base.hpp"

#include <cstddef>
#include <string>
#include <string_view>

// The one conversion between script values and JSON text that every browser engine uses.
namespace WB {

// Deeper nesting is refused both ways; the page never sends more than a few levels.
inline constexpr std::size_t MaxJsonDepth = 64;

// The JSON text of a value, as JSON.stringify writes it: an empty reference is null; undefined
// values and functions are left out of objects and written as null in arrays; non-finite
// numbers are null. At the top, an empty reference or undefined is "null" (engines reply
// `undefined` for those themselves, see IsUndefined). U+2028 and U+2029 are escaped, so the
// text is also a valid script literal. Throws JsonError for nesting deeper than MaxJsonDepth
// (also for a value that contains itself).
std::string ToJsonText (const KR::Ref<Base>& value);
void AppendJsonText (const KR::Ref<Base>& value, std::string& out);

// The value of a JSON text: objects, arrays, booleans, numbers (integers that fit an int stay
// integers, every other number is a double) and texts; null is an empty reference, as the
// page passing nothing is. Throws JsonError with the reason for anything else: malformed JSON,
// invalid UTF-8, a raw NUL byte anywhere, lone surrogates, NaN, numbers beyond a double,
// trailing text, nesting deeper than MaxJsonDepth. An escaped NUL ("\u0000") is kept in the text.
KR::Ref<Base> FromJsonText (std::string_view text);

// Bounds for text from outside; a text beyond them throws JsonError (whose reason says "too")
// as soon as the parser reaches the item that exceeds them, before it is built.
struct JsonLimits {
	// Items of one array, members of one object.
	std::size_t maxItems = static_cast<std::size_t> (-1);
	// Bytes of one text or member name.
	std::size_t maxTextBytes = static_cast<std::size_t> (-1);
};
KR::Ref<Base> FromJsonText (std::string_view text, const JsonLimits& limits);

}
