#pragma once

#include "HomeScreenExport.hpp"
#include "KR/UniString.hpp"

// The one form in which the host pushes data into a page: "onMessage ({ key, type, payload });".
namespace HS {

class WebAppMessageSender;

// Runs "onMessage (" + message + ");" in the sender's page. `message` is an object literal.
HS_EXPORT void PostWebAppMessage (const KR::UniString& message, const WebAppMessageSender& sender);

// The object literal "{ key: '...', type: '...', payload: '...' }" with every value escaped.
HS_EXPORT KR::UniString MakeWebAppMessage (const KR::UniString& key, const KR::UniString& type,
										   const KR::UniString& payload);

// The text escaped for a single-quoted script string literal: backslash, single quote, carriage
// return, line feed and the two separators U+2028 and U+2029 (which end a literal in older
// engines) become escapes, so the value can never end the literal.
HS_EXPORT KR::UniString EscapeForScriptString (const KR::UniString& text);

}
