/*
 * Builds the script text that carries data into a page and hands it to the sender; values are
 * escaped while the object literal is made, and the finished literal is then inserted as code.
 */
#include "WebApp/WebAppMessage.hpp"

#include "WebApp/WebAppMessageSender.hpp"

#include <string>

namespace HS {

void PostWebAppMessage (const KR::UniString& message, const WebAppMessageSender& sender)
{
	// The message is not escaped here, since that would break the literal's own quotes; its values
	// must already be escaped.
	sender.ExecuteScript (KR::UniString::Printf ("onMessage (%T);", message));
}

KR::UniString MakeWebAppMessage (const KR::UniString& key, const KR::UniString& type, const KR::UniString& payload)
{
	return KR::UniString::Printf ("{ key: '%T', type: '%T', payload: '%T' }", EscapeForScriptString (key),
								  EscapeForScriptString (type), EscapeForScriptString (payload));
}

KR::UniString EscapeForScriptString (const KR::UniString& text)
{
	// Working on bytes is enough: in UTF-8 the bytes of longer characters are all 0x80 or above
	// and cannot match the ASCII cases below.
	const std::string& utf8 = text.ToUtf8 ();
	std::string escaped;
	escaped.reserve (utf8.size ());
	for (std::size_t i = 0; i < utf8.size (); ++i) {
		char c = utf8[i];
		switch (c) {
			case '\\': escaped += "\\\\"; continue;
			case '\'': escaped += "\\'"; continue;
			case '\r': escaped += "\\r"; continue;
			case '\n': escaped += "\\n"; continue;
			default: break;
		}
		// U+2028 and U+2029 are E2 80 A8 and E2 80 A9 in UTF-8.
		if (static_cast<unsigned char> (c) == 0xE2 && i + 2 < utf8.size () &&
			static_cast<unsigned char> (utf8[i + 1]) == 0x80 &&
			(static_cast<unsigned char> (utf8[i + 2]) == 0xA8 || static_cast<unsigned char> (utf8[i + 2]) == 0xA9)) {
			escaped += static_cast<unsigned char> (utf8[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
			// Skips the two remaining bytes of the separator; the loop's own step passes the
			// first.
			i += 2;
			continue;
		}
		escaped += c;
	}
	return KR::UniString (escaped);
}

}
