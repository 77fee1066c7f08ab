#pragma once

#include "KR/UniString.hpp"
#include "WB/Array.hpp"
#include "WB/Object.hpp"

#include <string>
#include <string_view>

namespace WB {

// The answer to one call from the page: a resolved promise with a result, or a rejected one.
struct ScriptCallReply {
	bool resolved = false;
	// Resolved: the result as JSON text, or "undefined" for no result. Rejected: a short reason.
	std::string text;
};

// Runs `name(...arguments)` as a page's call of `scriptObject.name` arrives at an engine:
// `argumentsJson` is the JSON array of the call's arguments. None become an empty reference,
// one the value itself, two or more one WB::Array. Never throws: an unknown name, arguments
// that are not a JSON array, and whatever the function throws become a rejected reply.
ScriptCallReply CallFromScript (const Object& scriptObject, const KR::UniString& name,
								std::string_view argumentsJson) noexcept;

// The one argument a host function receives for the arguments of a script call (a WB::Array).
KR::Ref<Base> ToFunctionArgument (const KR::Ref<Base>& callArguments);

}
