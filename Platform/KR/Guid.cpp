/*
 * Converts between the braced text and the 16 bytes, both ways driven by one pattern whose X
 * positions hold digits and whose other characters must match exactly. Bytes keep the order of the
 * text, so a parsed Guid prints back the same, except that its letters come out in upper case.
 */
#include "KR/Guid.hpp"

#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"

#include <glib.h>

#include <ostream>
#include <string>
#include <string_view>

namespace KR {

namespace {

constexpr std::string_view Pattern = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";

int HexValue (char c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return -1;
}

bool Parse (std::string_view text, std::array<std::uint8_t, 16>& bytes)
{
	if (text.size () != Pattern.size ())
		return false;
	size_t byte = 0;
	for (size_t i = 0; i < text.size (); ++i) {
		if (Pattern[i] != 'X') {
			if (text[i] != Pattern[i])
				return false;
			continue;
		}
		// Two digits make one byte: "1E" gives 1 << 4 | 14 = 30. Each run of X in the pattern has
		// an even length, so a pair never straddles a hyphen and ++i stays inside the text.
		int high = HexValue (text[i]);
		int low = HexValue (text[++i]);
		if (high < 0 || low < 0)
			return false;
		bytes[byte++] = static_cast<std::uint8_t> (high << 4 | low);
	}
	return true;
}

Guid ParseOrReport (std::string_view text)
{
	Guid result;
	if (!Guid::TryParse (UniString (text), result)) {
		std::string report = AssertImpl::ReportText ("malformed Guid text \"%T\"", text);
		AssertImpl::AssertFailed (AssertImpl::GetAssertData (), KR_REPORT_PLACE, report.c_str ());
	}
	return result;
}

}

Guid::Guid (const char* text) : Guid (ParseOrReport (text != nullptr ? text : ""))
{
}

Guid::Guid (const UniString& text) : Guid (ParseOrReport (text.ToUtf8 ()))
{
}

bool Guid::TryParse (const UniString& text, Guid& result)
{
	// Parse fills the array as it goes, so a local one keeps `result` unchanged when a later
	// character turns out to be bad.
	std::array<std::uint8_t, 16> bytes {};
	if (!Parse (text.ToUtf8 (), bytes))
		return false;
	result.bytes = bytes;
	return true;
}

Guid Guid::Generate ()
{
	// GLib returns the 36 characters without braces; adding them gives the 38 that Parse requires.
	GCharHandle random (g_uuid_string_random ());
	std::string braced = std::string ("{") + random.Get () + "}";
	Guid result;
	Parse (braced, result.bytes);
	return result;
}

UniString Guid::ToUniString () const
{
	static constexpr char Digits[] = "0123456789ABCDEF";
	std::string text (Pattern);
	size_t byte = 0;
	for (size_t i = 0; i < text.size (); ++i) {
		if (text[i] != 'X')
			continue;
		text[i] = Digits[bytes[byte] >> 4];
		text[++i] = Digits[bytes[byte] & 0xF];
		++byte;
	}
	return UniString (text);
}

bool Guid::IsNull () const
{
	for (std::uint8_t b : bytes)
		if (b != 0)
			return false;
	return true;
}

std::size_t Guid::Hash () const
{
	// FNV-1a over the 16 bytes.
	std::uint64_t hash = 14695981039346656037ull;
	for (std::uint8_t b : bytes) {
		hash ^= b;
		hash *= 1099511628211ull;
	}
	return static_cast<std::size_t> (hash);
}

std::ostream& operator<< (std::ostream& stream, const Guid& guid)
{
	return stream << guid.ToUniString ();
}

}
