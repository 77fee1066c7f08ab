#pragma once

#include "KR/UniString.hpp"
#include "WB/Array.hpp"
#include "WB/Object.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace WB {

// Bounds on what one call from the page may carry; the page's own calls stay far below them.
// The whole JSON text of the arguments, in bytes:
inline constexpr std::size_t MaxCallBytes = std::size_t (1) << 20;
// Items of one array (the arguments too) and members of one object:
inline constexpr std::size_t MaxCallArrayLength = 10000;
// One text or member name, in bytes of UTF-8:
inline constexpr std::size_t MaxCallTextBytes = std::size_t (64) * 1024;

// The answer to one call from the page: a resolved promise with a result, or a rejected one.
struct ScriptCallReply {
	bool resolved = false;
	// Resolved: the result as JSON text, or "undefined" for no result. Rejected: a short reason.
	std::string text;
};

// Runs `name(...arguments)` as a page's call of `scriptObject.name` arrives at an engine:
// `argumentsJson` is the JSON array of the call's arguments. None become an empty reference,
// one the value itself, two or more one WB::Array. Never throws: an unknown name, arguments
// that are not a JSON array or exceed the bounds above, and whatever the function throws become
// a rejected reply.
ScriptCallReply CallFromScript (const Object& scriptObject, const KR::UniString& name,
								std::string_view argumentsJson) noexcept;

// The one argument a host function receives for the arguments of a script call (a WB::Array).
KR::Ref<Base> ToFunctionArgument (const KR::Ref<Base>& callArguments);

}
