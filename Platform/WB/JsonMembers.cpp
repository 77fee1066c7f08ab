/*
 * Looks a member up without inserting it, checking its type before reading the text.
 */
#include "WB/JsonMembers.hpp"

#include <nlohmann/json.hpp>

namespace WB {

std::string TextMember (const nlohmann::json& object, const char* key)
{
	auto found = object.find (key);
	return found != object.end () && found->is_string () ? found->get<std::string> () : std::string ();
}

}
