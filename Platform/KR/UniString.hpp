#pragma once

#include "KR/CodePage.hpp"
#include "KR/Types.hpp"

#include <compare>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

namespace KR {

template <class T> class Array;
class UniString;

namespace PrintfImpl {
template <class... Args> class FormatString;
}

// Unicode text, held as valid UTF-8. Bytes that are not UTF-8 become U+FFFD on the way in.
class UniString final {
public:
	UniString () = default;
	UniString (const char* utf8);
	UniString (const std::string& utf8);
	UniString (std::string_view utf8);
	UniString (const char* bytes, std::size_t length, CodePage codePage);
	UniString (const wchar_t* wide);
	UniString (const std::wstring& wide);
	UniString (std::u32string_view codePoints);

	static UniString FromChar (UniChar character);

	// printf-style formatting: "%T" takes a text, "%d" an integer, "%%" writes a percent sign.
	// A literal format is checked against the arguments at compile time; a format read at run
	// time (a UniString) is checked when it is used and a mismatch is reported.
	template <class... Args>
	static UniString Printf (PrintfImpl::FormatString<std::type_identity_t<Args>...> format, const Args&... args);

	const std::string& ToUtf8 () const { return text; }
	const char* ToCString () const { return text.c_str (); }
	std::wstring ToWide () const;
	std::u32string ToCodePoints () const;
	// The text as bytes in the given character code; characters it cannot hold become '?'.
	std::string ToCStr (CodePage codePage) const;

	bool IsEmpty () const { return text.empty (); }
	// Number of characters (code points).
	std::size_t GetLength () const;
	// Number of UTF-8 bytes.
	std::size_t GetByteLength () const { return text.size (); }

	[[nodiscard]] UniString ToLowerCase () const;
	[[nodiscard]] UniString ToUpperCase () const;
	// Without white space at both ends.
	[[nodiscard]] UniString Trim () const;
	// Every occurrence of `what` replaced by `with`.
	[[nodiscard]] UniString Replace (const UniString& what, const UniString& with) const;

	// The parts between occurrences of the separator, in order, empty parts included; the
	// empty text has no parts. An empty separator leaves the whole text as the one part.
	void Split (const UniString& separator, Array<UniString>& parts) const;

	bool BeginsWith (const UniString& prefix) const;
	bool EndsWith (const UniString& suffix) const;
	bool Contains (const UniString& part) const;

	UniString& operator+= (const UniString& other);
	friend UniString operator+ (UniString left, const UniString& right) { return left += right; }

	friend bool operator== (const UniString& left, const UniString& right) = default;
	friend std::strong_ordering operator<=> (const UniString& left, const UniString& right) = default;
	friend bool operator== (const UniString& left, const char* right) { return left.text == (right ? right : ""); }

private:
	static UniString Adopt (std::string validUtf8);

	std::string text;
};

std::ostream& operator<< (std::ostream& stream, const UniString& text);

}

template <> struct std::hash<KR::UniString> {
	std::size_t operator() (const KR::UniString& text) const noexcept
	{
		return std::hash<std::string> () (text.ToUtf8 ());
	}
};

#include "KR/Printf.hpp"
