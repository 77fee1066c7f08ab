/*
 * Keeps text as valid UTF-8 and does its searching, cutting and formatting on the bytes. Text from
 * outside passes through MakeValid or AppendCodePoint, which put U+FFFD in place of what is not
 * valid. Later operations build their results from text that is already valid and hand them to
 * Adopt, which does not check again. For Printf, the arguments arrive in Format already turned
 * into text; a run-time format is checked there first, and a mismatch is reported but still
 * written out as far as it goes.
 */
#include "KR/UniString.hpp"

#include "KR/Array.hpp"
#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"

#include <glib.h>

#include <ostream>
#include <vector>

namespace KR {

namespace {

// Invalid sequences become U+FFFD; a NUL is a character like any other and stays (GLib's own
// validation treats it as the end of the text, so the text is validated between NULs).
std::string MakeValid (std::string_view bytes)
{
	// For example, "a", NUL, "b" is validated as "a" and then "b", with the NUL put back between
	// them. A NUL at the end leads to one more round with an empty piece.
	std::string valid;
	valid.reserve (bytes.size ());
	for (;;) {
		std::size_t nul = bytes.find ('\0');
		std::string_view piece = bytes.substr (0, nul);
		if (g_utf8_validate_len (piece.data (), piece.size (), nullptr)) {
			valid.append (piece);
		} else {
			GCharHandle repaired (g_utf8_make_valid (piece.data (), static_cast<gssize> (piece.size ())));
			valid.append (repaired.Get ());
		}
		if (nul == std::string_view::npos)
			return valid;
		valid.push_back ('\0');
		bytes.remove_prefix (nul + 1);
	}
}

bool IsScalarValue (char32_t c)
{
	// Surrogates (0xD800 to 0xDFFF) are not characters and have no valid UTF-8 form.
	return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

void AppendCodePoint (std::string& out, char32_t c)
{
	if (!IsScalarValue (c))
		c = 0xFFFD;
	// g_unichar_to_utf8 wants room for six bytes, although a scalar value takes at most four.
	char buffer[6];
	gint length = g_unichar_to_utf8 (static_cast<gunichar> (c), buffer);
	out.append (buffer, static_cast<size_t> (length));
}

const char* CharsetName (CodePage codePage)
{
	switch (codePage) {
		case CodePage::Default:
		case CodePage::UTF8: return "UTF-8";
		case CodePage::Latin1: return "ISO-8859-1";
		case CodePage::ASCII: return "ASCII";
	}
	return "UTF-8";
}

}

UniString::UniString (const char* utf8) : text (utf8 != nullptr ? MakeValid (utf8) : std::string ())
{
}

UniString::UniString (const std::string& utf8) : text (MakeValid (utf8))
{
}

UniString::UniString (std::string_view utf8) : text (MakeValid (utf8))
{
}

UniString::UniString (const char* bytes, std::size_t length, CodePage codePage)
{
	if (bytes == nullptr || length == 0)
		return;
	std::string_view view (bytes, length);
	const char* charset = CharsetName (codePage);
	if (std::string_view (charset) == "UTF-8") {
		text = MakeValid (view);
		return;
	}
	// The converted text may contain NULs, so its length is taken from `written` and not from a
	// terminator.
	gsize written = 0;
	GCharHandle converted (g_convert_with_fallback (bytes, static_cast<gssize> (length), "UTF-8", charset,
													"\xEF\xBF\xBD", nullptr, &written, nullptr));
	// If the conversion fails, the bytes are read as UTF-8 and repaired, so the text is not lost.
	text = converted ? MakeValid (std::string_view (converted.Get (), written)) : MakeValid (view);
}

UniString::UniString (const wchar_t* wide)
{
	if (wide != nullptr)
		*this = UniString (std::wstring (wide));
}

UniString::UniString (const std::wstring& wide)
{
	// The loop takes each wchar_t as a whole code point. With 16-bit units, a surrogate pair would
	// come out as two U+FFFD.
	static_assert (sizeof (wchar_t) == 4, "wide text is UTF-32 on this platform");
	text.reserve (wide.size ());
	for (wchar_t c : wide)
		AppendCodePoint (text, static_cast<char32_t> (c));
}

UniString::UniString (std::u32string_view codePoints)
{
	text.reserve (codePoints.size ());
	for (char32_t c : codePoints)
		AppendCodePoint (text, c);
}

UniString UniString::FromChar (UniChar character)
{
	std::string out;
	AppendCodePoint (out, character);
	return Adopt (std::move (out));
}

// Takes the bytes unchecked, so callers may pass only valid UTF-8, such as whole-character pieces
// of another UniString.
UniString UniString::Adopt (std::string validUtf8)
{
	UniString result;
	result.text = std::move (validUtf8);
	return result;
}

std::u32string UniString::ToCodePoints () const
{
	std::u32string result;
	result.reserve (text.size ());
	// The end comes from the size, so a NUL inside the text does not stop the loop.
	for (const char *p = text.c_str (), *end = p + text.size (); p < end; p = g_utf8_next_char (p))
		result.push_back (static_cast<char32_t> (g_utf8_get_char (p)));
	return result;
}

std::wstring UniString::ToWide () const
{
	std::u32string codePoints = ToCodePoints ();
	return std::wstring (codePoints.begin (), codePoints.end ());
}

std::string UniString::ToCStr (CodePage codePage) const
{
	const char* charset = CharsetName (codePage);
	if (std::string_view (charset) == "UTF-8")
		return text;
	gsize written = 0;
	GCharHandle converted (g_convert_with_fallback (text.data (), static_cast<gssize> (text.size ()), charset, "UTF-8",
													"?", nullptr, &written, nullptr));
	// "é" becomes "?" in ASCII and the single byte 0xE9 in Latin1. A failed conversion gives an
	// empty string.
	return converted ? std::string (converted.Get (), written) : std::string ();
}

std::size_t UniString::GetLength () const
{
	return static_cast<std::size_t> (g_utf8_strlen (text.data (), static_cast<gssize> (text.size ())));
}

UniString UniString::ToLowerCase () const
{
	GCharHandle lower (g_utf8_strdown (text.data (), static_cast<gssize> (text.size ())));
	return Adopt (lower.Get ());
}

UniString UniString::ToUpperCase () const
{
	// The result may have another length than the original: "ß" becomes "SS".
	GCharHandle upper (g_utf8_strup (text.data (), static_cast<gssize> (text.size ())));
	return Adopt (upper.Get ());
}

UniString UniString::Trim () const
{
	const char* begin = text.data ();
	const char* end = begin + text.size ();
	while (begin < end && g_unichar_isspace (g_utf8_get_char (begin)))
		begin = g_utf8_next_char (begin);
	// Steps back by whole characters. A text of white space only has begin == end by now, so
	// nothing before its start is read.
	while (end > begin) {
		const char* previous = g_utf8_prev_char (end);
		if (!g_unichar_isspace (g_utf8_get_char (previous)))
			break;
		end = previous;
	}
	return Adopt (std::string (begin, end));
}

UniString UniString::Replace (const UniString& what, const UniString& with) const
{
	// An empty `what` would match at `from` without moving it on, and the loop below would not
	// end.
	if (what.IsEmpty ())
		return *this;
	std::string result;
	size_t from = 0;
	// The search resumes behind each match and does not look at inserted text: replacing "aa" by
	// "b" in "aaa" gives "ba". Matching bytes is enough, since in UTF-8 a match cannot start
	// inside a character.
	for (size_t at = text.find (what.text); at != std::string::npos; at = text.find (what.text, from)) {
		result.append (text, from, at - from);
		result += with.text;
		from = at + what.text.size ();
	}
	result.append (text, from, std::string::npos);
	return Adopt (std::move (result));
}

void UniString::Split (const UniString& separator, Array<UniString>& parts) const
{
	parts.Clear ();
	if (text.empty ())
		return;
	// An empty separator would be found at `from` again and again.
	if (separator.IsEmpty ()) {
		parts.Push (*this);
		return;
	}
	// "a,,b" split at "," gives "a", "" and "b"; "a," gives "a" and "", because the rest after the
	// last separator is pushed even when empty.
	size_t from = 0;
	for (;;) {
		size_t at = text.find (separator.text, from);
		if (at == std::string::npos) {
			parts.Push (Adopt (text.substr (from)));
			return;
		}
		parts.Push (Adopt (text.substr (from, at - from)));
		from = at + separator.text.size ();
	}
}

bool UniString::BeginsWith (const UniString& prefix) const
{
	// An empty prefix fits every text.
	return std::string_view (text).starts_with (prefix.text);
}

bool UniString::EndsWith (const UniString& suffix) const
{
	return std::string_view (text).ends_with (suffix.text);
}

bool UniString::Contains (const UniString& part) const
{
	return text.find (part.text) != std::string::npos;
}

UniString& UniString::operator+= (const UniString& other)
{
	text += other.text;
	return *this;
}

std::ostream& operator<< (std::ostream& stream, const UniString& text)
{
	return stream << text.ToUtf8 ();
}

namespace PrintfImpl {

void FormatDoesNotFitArguments (const char* problem)
{
	KR_WARNING (problem);
}

const char* FitText (Fit fit)
{
	switch (fit) {
		case Fit::Fits: return "format fits its arguments";
		case Fit::UnknownDirective: return "format has a directive other than %T, %d and %%";
		case Fit::TooFewArguments: return "format has more directives than arguments";
		case Fit::TooManyArguments: return "format has fewer directives than arguments";
		case Fit::WrongKind: return "format directive does not fit the kind of its argument";
	}
	return "format does not fit its arguments";
}

std::string Format (std::string_view format, const Argument* arguments, std::size_t count, bool checked)
{
	// A literal format was checked at compile time; only a run-time one needs its argument kinds
	// collected and compared here.
	if (!checked) {
		std::vector<ArgKind> kinds (count);
		for (std::size_t i = 0; i < count; ++i)
			kinds[i] = arguments[i].kind;
		Fit fit = CheckFormat (format, kinds.data (), count);
		if (fit != Fit::Fits) {
			// Put together by hand: the report of a format that does not fit must not come back here.
			KR_WARNING (std::string (FitText (fit)) + ": \"" + UniString (format).ToUtf8 () + "\"");
		}
	}

	std::string out;
	out.reserve (format.size ());
	std::size_t used = 0;
	for (std::size_t i = 0; i < format.size (); ++i) {
		char c = format[i];
		// A lone percent sign at the very end has no directive and is written as it is.
		if (c != '%' || i + 1 == format.size ()) {
			out += c;
			continue;
		}
		char directive = format[++i];
		if (directive == '%') {
			out += '%';
		} else if (directive == 'T' || directive == 'd') {
			// A run-time format that asks for more than it got leaves the gap empty; an argument
			// of the other kind is still written as the text it was turned into.
			if (used < count)
				out += arguments[used].text;
			++used;
		} else {
			// An unknown directive is copied unchanged and uses up no argument, so the next %T or
			// %d still gets the one that was due.
			out += '%';
			out += directive;
		}
	}
	return out;
}

}

}
