#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// Tolerant reading of JSON documents that people or older versions wrote: a member that is
// missing or of another type reads as empty instead of failing the whole document.
namespace WB {

// The text of the object's member; the empty text when the value is no object, has no such
// member, or the member is no text.
std::string TextMember (const nlohmann::json& object, const char* key);

}
