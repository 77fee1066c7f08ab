#include "WB/Json.hpp"

#include "WB/Array.hpp"
#include "WB/Function.hpp"
#include "WB/JsonError.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>
#include <vector>

namespace WB {

namespace {

// Bytes that may need an escape: controls, the quote, the backslash, and the lead byte of
// U+2028 and U+2029. Everything else is copied in runs.
constexpr std::array<bool, 256> MayNeedEscape = [] {
	std::array<bool, 256> table {};
	for (std::size_t c = 0; c < 0x20; ++c)
		table[c] = true;
	// 0xE2 is only a candidate: it also leads other characters, such as the euro sign (E2 82 AC),
	// which stay unescaped.
	table['"'] = table['\\'] = table[0xE2] = true;
	return table;
}();

// Copies stretches of plain bytes in one append and breaks them only at an escape; runStart is the
// first byte not yet written. For a, newline, b, the run "a" goes out at i = 1, the escape
// follows, runStart becomes 2, and the last append adds b.
void AppendEscaped (const std::string& text, std::string& out)
{
	static constexpr char Hex[] = "0123456789abcdef";
	out.push_back ('"');
	const std::size_t size = text.size ();
	std::size_t runStart = 0;
	for (std::size_t i = 0; i < size; ++i) {
		unsigned char c = static_cast<unsigned char> (text[i]);
		if (!MayNeedEscape[c])
			continue;
		const char* escape = nullptr;
		char unicode[7] = "\\u00";
		std::size_t skip = 0;
		switch (c) {
			case '"': escape = "\\\""; break;
			case '\\': escape = "\\\\"; break;
			case '\n': escape = "\\n"; break;
			case '\r': escape = "\\r"; break;
			case '\t': escape = "\\t"; break;
			case '\b': escape = "\\b"; break;
			case '\f': escape = "\\f"; break;
			case 0xE2:
				// U+2028 and U+2029 end a script string literal in older engines.
				if (i + 2 < size && static_cast<unsigned char> (text[i + 1]) == 0x80 &&
					(static_cast<unsigned char> (text[i + 2]) & 0xFE) == 0xA8) {
					// The last bytes A8 and A9 differ only in the lowest bit, which the mask in
					// the condition ignores.
					escape = static_cast<unsigned char> (text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
					skip = 2;
				}
				break;
			default:
				unicode[4] = Hex[c >> 4];
				unicode[5] = Hex[c & 0xF];
				escape = unicode;
		}
		// Only an 0xE2 that starts some other character gets here without an escape; its bytes
		// stay in the current run.
		if (escape == nullptr)
			continue;
		out.append (text, runStart, i - runStart);
		out.append (escape);
		// Steps over the two remaining bytes of a separator, so that the next run starts after the
		// whole character.
		i += skip;
		runStart = i + 1;
	}
	out.append (text, runStart, size - runStart);
	out.push_back ('"');
}

void AppendNumber (double number, std::string& out)
{
	if (!std::isfinite (number)) {
		out.append ("null");
		return;
	}
	// Negative zero compares equal to zero too and is written as 0, as JSON.stringify does;
	// to_chars would write -0.
	if (number == 0.0) {
		out.push_back ('0');
		return;
	}
	// Without a precision, to_chars gives the shortest text that reads back as the same double.
	// The longest, such as -2.2250738585072014e-308, has 24 characters.
	char buffer[32];
	auto [end, error] = std::to_chars (buffer, buffer + sizeof (buffer), number);
	out.append (buffer, error == std::errc () ? end : buffer);
}

// JSON.stringify leaves these out of objects and writes null for them in arrays.
bool IsLeftOutOfObjects (const KR::Ref<Base>& value)
{
	return Is<Function> (value) || (Is<Value> (value) && static_cast<const Value&> (*value).IsUndefined ());
}

// NOLINTNEXTLINE(misc-no-recursion): the nesting it walks stops at MaxJsonDepth
void Append (const KR::Ref<Base>& value, std::string& out, std::size_t depth)
{
	// Functions and undefined values arrive here only as array items or as the top value, because
	// the object loop below skips them.
	if (value.IsNull () || IsLeftOutOfObjects (value)) {
		out.append ("null");
		return;
	}
	const Base& base = *value;
	switch (base.GetKind ()) {
		case Base::Kind::Value: {
			const auto& single = static_cast<const Value&> (base);
			switch (single.GetType ()) {
				case Value::Type::Null:
				case Value::Type::Undefined: out.append ("null"); break;
				case Value::Type::Bool: out.append (single.GetBool () ? "true" : "false"); break;
				case Value::Type::Integer: {
					// A 32-bit int needs at most 11 characters, as in -2147483648.
					char buffer[16];
					auto [end, error] = std::to_chars (buffer, buffer + sizeof (buffer), single.GetInteger ());
					out.append (buffer, error == std::errc () ? end : buffer);
					break;
				}
				case Value::Type::Double: AppendNumber (single.GetDouble (), out); break;
				case Value::Type::String: AppendEscaped (single.GetStringIf ()->ToUtf8 (), out); break;
			}
			return;
		}
		case Base::Kind::Array:
		case Base::Kind::Object:
			// The outermost container has depth 0, so 64 nested containers pass and the 65th
			// throws. Single values do not count as a level.
			if (depth >= MaxJsonDepth)
				throw JsonError ("The script value is nested too deeply for JSON.");
			break;
		case Base::Kind::Function: return;
	}
	if (base.GetKind () == Base::Kind::Array) {
		out.push_back ('[');
		bool first = true;
		for (const KR::Ref<Base>& item : static_cast<const Array&> (base).GetItemArray ()) {
			if (!first)
				out.push_back (',');
			first = false;
			Append (item, out, depth + 1);
		}
		out.push_back (']');
		return;
	}
	out.push_back ('{');
	bool first = true;
	for (const auto& [name, item] : static_cast<const Object&> (base).GetItemsInOrder ()) {
		// Tested before the comma, so that a skipped first member leaves no stray one: a undefined
		// and b 1 give {"b":1}. An empty reference is not skipped and is written as null.
		if (IsLeftOutOfObjects (item))
			continue;
		if (!first)
			out.push_back (',');
		first = false;
		AppendEscaped (name.ToUtf8 (), out);
		out.push_back (':');
		Append (item, out, depth + 1);
	}
	out.push_back ('}');
}

KR::Ref<Base> NumberValue (double number)
{
	return KR::MakeRef<Value> (number);
}

template <class Integer> KR::Ref<Base> IntegerValue (Integer integer)
{
	// in_range compares mathematical values, so a large unsigned number cannot wrap into the int
	// range. 2147483647 stays an integer and 2147483648 becomes a double, which may round beyond 2
	// to the 53rd.
	if (std::in_range<int> (integer))
		return KR::MakeRef<Value> (static_cast<int> (integer));
	return KR::MakeRef<Value> (static_cast<double> (integer));
}

// Builds script values straight from the parser's events, without an intermediate document,
// and stops at the nesting limit before anything deeper is built.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
	explicit ValueBuilder (const JsonLimits& limits) : limits (limits) {}

	// The page's null (and undefined, which JSON.stringify writes as null) is no value at all.
	bool null () override { return Put ({}); }
	bool boolean (bool flag) override { return Put (KR::MakeRef<Value> (Value::Boolean (flag))); }
	bool number_integer (number_integer_t number) override { return Put (IntegerValue (number)); }
	bool number_unsigned (number_unsigned_t number) override { return Put (IntegerValue (number)); }
	bool number_float (number_float_t number, const string_t&) override { return Put (NumberValue (number)); }
	bool string (string_t& text) override
	{
		if (text.size () > limits.maxTextBytes)
			return Fail ("A text is too long (more than " + std::to_string (limits.maxTextBytes) + " bytes).");
		return Put (KR::MakeRef<Value> (KR::UniString (text)));
	}
	bool binary (binary_t&) override { return Fail ("JSON text holds binary data."); }

	bool start_object (std::size_t) override { return Open (KR::Ref<Base> (KR::MakeRef<Object> ())); }
	bool key (string_t& name) override
	{
		if (name.size () > limits.maxTextBytes)
			return Fail ("A member name is too long (more than " + std::to_string (limits.maxTextBytes) + " bytes).");
		open.back ().key = KR::UniString (name);
		return true;
	}
	bool end_object () override { return Close (); }
	bool start_array (std::size_t) override { return Open (KR::Ref<Base> (KR::MakeRef<Array> ())); }
	bool end_array () override { return Close (); }

	bool parse_error (std::size_t position, const std::string&, const nlohmann::json::exception& error) override
	{
		if (message.empty ())
			message = "Invalid JSON at byte " + std::to_string (position) + ": " + error.what ();
		return false;
	}

	KR::Ref<Base> TakeResult () { return std::move (result); }
	const std::string& GetMessage () const { return message; }

private:
	struct Container {
		KR::Ref<Base> value;
		KR::UniString key;
		std::size_t items = 0;
	};

	bool Fail (std::string reason)
	{
		message = std::move (reason);
		return false;
	}

	bool Put (KR::Ref<Base> value)
	{
		if (open.empty ()) {
			result = std::move (value);
			return true;
		}
		Container& container = open.back ();
		if (++container.items > limits.maxItems)
			return Fail ("An array or object has too many items (more than " + std::to_string (limits.maxItems) + ").");
		if (container.value->GetKind () == Base::Kind::Array)
			static_cast<Array&> (*container.value).AddItem (std::move (value));
		else
			static_cast<Object&> (*container.value).AddItem (container.key, std::move (value));
		return true;
	}

	bool Open (KR::Ref<Base> container)
	{
		if (open.size () >= MaxJsonDepth)
			return Fail ("JSON text is nested more than " + std::to_string (MaxJsonDepth) + " levels deep.");
		open.push_back ({std::move (container), KR::UniString (), 0});
		return true;
	}

	bool Close ()
	{
		// The container must leave the stack before Put, which would otherwise add it to itself.
		// For [[1]] the inner array goes into the outer one, and the outer one then becomes the
		// result.
		KR::Ref<Base> done = std::move (open.back ().value);
		open.pop_back ();
		return Put (std::move (done));
	}

	JsonLimits limits;
	std::vector<Container> open;
	KR::Ref<Base> result;
	std::string message;
};

}

void AppendJsonText (const KR::Ref<Base>& value, std::string& out)
{
	// If this throws, out keeps the text appended up to that point.
	Append (value, out, 0);
}

std::string ToJsonText (const KR::Ref<Base>& value)
{
	std::string out;
	AppendJsonText (value, out);
	return out;
}

KR::Ref<Base> FromJsonText (std::string_view text)
{
	return FromJsonText (text, JsonLimits ());
}

KR::Ref<Base> FromJsonText (std::string_view text, const JsonLimits& limits)
{
	// A raw NUL is never JSON (inside a text it is an unescaped control character); the parser
	// would take it for the end of the input and accept what came before.
	if (std::size_t nul = text.find ('\0'); nul != std::string_view::npos)
		throw JsonError ("Invalid JSON at byte " + std::to_string (nul) + ": a NUL byte.");
	ValueBuilder builder (limits);
	bool parsed = false;
	try {
		parsed = nlohmann::json::sax_parse (text, &builder);
	} catch (const nlohmann::json::exception& error) {
		throw JsonError (std::string ("Invalid JSON: ") + error.what ());
	}
	if (!parsed)
		throw JsonError (builder.GetMessage ().empty () ? "Invalid JSON." : builder.GetMessage ());
	return builder.TakeResult ();
}

}
