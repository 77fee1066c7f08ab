/*
 * Takes the place of a page by storing what it is asked and by calling script functions straight
 * from C++. Registrations, loads and scripts also go into one combined operation list, so a test
 * can check their order across kinds. Name lookups and calls walk the registered objects in
 * registration order.
 */
#include "WK/HeadlessBrowserEngine.hpp"

#include "KR/Exceptions.hpp"
#include "WB/Function.hpp"
#include "WB/Object.hpp"

#include <algorithm>
#include <string>

namespace WK {

HeadlessBrowserEngine::HeadlessBrowserEngine () = default;

HeadlessBrowserEngine::~HeadlessBrowserEngine () = default;

void HeadlessBrowserEngine::RegisterScriptObject (const KR::Ref<WB::Object>& object)
{
	// A second object of one name replaces the first, as a global would.
	std::erase_if (scriptObjects,
				   [&] (const KR::Ref<WB::Object>& known) { return known->GetName () == object->GetName (); });
	// The replacement goes to the end, so registering a name again moves its functions behind
	// those of the other objects.
	scriptObjects.push_back (object);
	// Logged for a replacement too: one name registered twice leaves one object but two
	// operations.
	operations.push_back ({Operation::Kind::RegisterScriptObject, object->GetName ()});
}

void HeadlessBrowserEngine::LoadUrl (const KR::UniString& url)
{
	urls.push_back (url);
	operations.push_back ({Operation::Kind::LoadUrl, url});
}

void HeadlessBrowserEngine::ExecuteScript (const KR::UniString& script)
{
	scripts.push_back (script);
	operations.push_back ({Operation::Kind::ExecuteScript, script});
}

std::vector<KR::UniString> HeadlessBrowserEngine::FunctionNames () const
{
	// Items that are not functions are skipped, and a function name found in two objects is listed
	// twice.
	std::vector<KR::UniString> names;
	for (const KR::Ref<WB::Object>& object : scriptObjects) {
		for (const auto& [name, item] : object->GetItemsInOrder ()) {
			if (WB::Is<WB::Function> (item))
				names.push_back (name);
		}
	}
	return names;
}

KR::Ref<WB::Object> HeadlessBrowserEngine::ScriptObject (const KR::UniString& name) const
{
	auto found = std::find_if (scriptObjects.begin (), scriptObjects.end (),
							   [&] (const KR::Ref<WB::Object>& object) { return object->GetName () == name; });
	return found != scriptObjects.end () ? *found : KR::Ref<WB::Object> ();
}

KR::Ref<WB::Base> HeadlessBrowserEngine::Call (const KR::UniString& name, KR::Ref<WB::Base> argument) const
{
	// The first function of that name wins. An item of the same name that is not a function does
	// not end the search, so a later object can still supply it.
	for (const KR::Ref<WB::Object>& object : scriptObjects) {
		const KR::Ref<WB::Base>* item = object->GetItemTable ().Find (name);
		if (item != nullptr && WB::Is<WB::Function> (*item))
			return WB::As<WB::Function> (*item).Call (std::move (argument));
	}
	throw KR::IllegalReferenceException ("No registered script function is named " + name.ToUtf8 () + ".");
}

WB::ScriptCallReply HeadlessBrowserEngine::CallFromPage (const KR::UniString& name, std::string_view argumentsJson,
														 const KR::UniString& objectName) const
{
	// An unregistered object becomes a failed reply here, because the caller expects a rejection
	// and not an exception.
	KR::Ref<WB::Object> object = ScriptObject (objectName);
	if (object.IsNull ())
		return {false, objectName.ToUtf8 () + " is not defined."};
	return WB::CallFromScript (*object, name, argumentsJson);
}

// Registered objects and the booted flag are kept, so functions can still be called after the
// records are cleared.
void HeadlessBrowserEngine::ClearRecords ()
{
	urls.clear ();
	scripts.clear ();
	operations.clear ();
}

}
