#include "WB/ScriptCall.hpp"

#include "WB/Function.hpp"
#include "WB/Json.hpp"
#include "WB/Value.hpp"

#include <exception>
#include <string>

namespace WB {

namespace {

ScriptCallReply Rejected (std::string reason)
{
	return {false, std::move (reason)};
}

}

KR::Ref<Base> ToFunctionArgument (const KR::Ref<Base>& callArguments)
{
	const KR::Array<KR::Ref<Base>>& items = As<Array> (callArguments).GetItemArray ();
	if (items.IsEmpty ())
		return {};
	if (items.GetSize () == 1)
		return items[0];
	// A single argument that is itself an array looks the same to the function: [[1,2]] and [1,2]
	// both arrive as an array of 1 and 2.
	return callArguments;
}

ScriptCallReply CallFromScript (const Object& scriptObject, const KR::UniString& name,
								std::string_view argumentsJson) noexcept
{
	try {
		const KR::Ref<Base>* item = scriptObject.GetItemTable ().Find (name);
		if (item == nullptr || !Is<Function> (*item))
			return Rejected (scriptObject.GetName ().ToUtf8 () + "." + name.ToUtf8 () + " is not a host function.");
		if (argumentsJson.size () > MaxCallBytes)
			return Rejected ("The call's arguments are too large (more than " + std::to_string (MaxCallBytes) +
							 " bytes).");
		KR::Ref<Base> arguments;
		try {
			arguments = FromJsonText (argumentsJson, JsonLimits {MaxCallArrayLength, MaxCallTextBytes});
		} catch (const std::exception& error) {
			return Rejected (std::string ("Undecodable arguments: ") + error.what ());
		}
		if (!Is<Array> (arguments))
			return Rejected ("The call's arguments are not an array.");
		KR::Ref<Base> result = As<Function> (*item).Call (ToFunctionArgument (arguments));
		if (IsUndefined (result))
			return {true, "undefined"};
		return {true, ToJsonText (result)};
	} catch (const std::exception& error) {
		return Rejected (error.what ());
	} catch (...) {
		return Rejected ("The host function failed.");
	}
}

}
