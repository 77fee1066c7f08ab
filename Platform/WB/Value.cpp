/*
 * Stores one script value in a variant and converts it on request. Constructors and factories name
 * the alternative they fill, and the readers switch on a type taken from the variant's index, so
 * the order of the alternatives in Content must match the numbers in Type. Conversions leave the
 * stored value as it is; texts become numbers through ParseNumber, and doubles become ints through
 * ClampToInt.
 */
#include "WB/Value.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace WB {

namespace {

int ClampToInt (double number)
{
	// Casting NaN or a double outside the int range is undefined behaviour, so both are settled
	// before the cast. The rest is cut toward zero: -2.7 gives -2, while 3e9 gives 2147483647.
	if (std::isnan (number))
		return 0;
	if (number <= static_cast<double> (std::numeric_limits<int>::min ()))
		return std::numeric_limits<int>::min ();
	if (number >= static_cast<double> (std::numeric_limits<int>::max ()))
		return std::numeric_limits<int>::max ();
	return static_cast<int> (number);
}

// A text that is a number as a whole (blanks around it allowed), or NaN.
double ParseNumber (const KR::UniString& text)
{
	const KR::UniString trimmedText = text.Trim ();
	const std::string& trimmed = trimmedText.ToUtf8 ();
	if (trimmed.empty ())
		return std::numeric_limits<double>::quiet_NaN ();
	double number = 0.0;
	const char* end = trimmed.data () + trimmed.size ();
	auto [stop, error] = std::from_chars (trimmed.data (), end, number);
	// The number must reach the end of the text: 12px stops at the p and gives NaN. from_chars
	// accepts no leading plus sign, so +5 is NaN as well.
	if (error != std::errc () || stop != end)
		return std::numeric_limits<double>::quiet_NaN ();
	return number;
}

std::string DoubleText (double number)
{
	if (std::isnan (number))
		return "NaN";
	if (std::isinf (number))
		return number > 0 ? "Infinity" : "-Infinity";
	if (number == 0.0)
		return "0";
	char buffer[32];
	auto [end, error] = std::to_chars (buffer, buffer + sizeof (buffer), number);
	return error == std::errc () ? std::string (buffer, end) : std::string ();
}

}

Value::Value () : Base (StaticKind)
{
}

// The tag keeps this private constructor apart from the public ones that take a single value.
Value::Value (std::in_place_t, Content content) : Base (StaticKind), content (std::move (content))
{
}

Value::Value (int integer) : Value (std::in_place, Content (std::in_place_type<int>, integer))
{
}

Value::Value (double number) : Value (std::in_place, Content (std::in_place_type<double>, number))
{
}

Value::Value (KR::UniString text) : Value (std::in_place, Content (std::in_place_type<KR::UniString>, std::move (text)))
{
}

Value::Value (const char* utf8) : Value (std::in_place, Content (std::in_place_type<KR::UniString>, utf8))
{
}

Value Value::Null ()
{
	return Value (std::in_place, Content (std::in_place_type<std::nullptr_t>, nullptr));
}

Value Value::Boolean (bool flag)
{
	return Value (std::in_place, Content (std::in_place_type<bool>, flag));
}

int Value::GetInteger () const
{
	switch (GetType ()) {
		case Type::Bool: return std::get<bool> (content) ? 1 : 0;
		case Type::Integer: return std::get<int> (content);
		case Type::Double: return ClampToInt (std::get<double> (content));
		// Goes through double, so the text 2.9 gives 2, and a text that is no number becomes NaN
		// and then 0.
		case Type::String: return ClampToInt (ParseNumber (std::get<KR::UniString> (content)));
		case Type::Undefined:
		case Type::Null: break;
	}
	return 0;
}

double Value::GetDouble () const
{
	switch (GetType ()) {
		case Type::Bool: return std::get<bool> (content) ? 1.0 : 0.0;
		case Type::Integer: return std::get<int> (content);
		case Type::Double: return std::get<double> (content);
		case Type::String: return ParseNumber (std::get<KR::UniString> (content));
		case Type::Null: return 0.0;
		case Type::Undefined: break;
	}
	// Undefined is NaN whereas null is 0, as in script.
	return std::numeric_limits<double>::quiet_NaN ();
}

KR::UniString Value::GetString () const
{
	switch (GetType ()) {
		case Type::Bool: return std::get<bool> (content) ? "true" : "false";
		case Type::Integer: return KR::UniString (std::to_string (std::get<int> (content)));
		case Type::Double: return KR::UniString (DoubleText (std::get<double> (content)));
		case Type::String: return std::get<KR::UniString> (content);
		case Type::Undefined:
		case Type::Null: break;
	}
	return KR::UniString ();
}

bool Value::GetBool () const
{
	switch (GetType ()) {
		case Type::Bool: return std::get<bool> (content);
		case Type::Integer: return std::get<int> (content) != 0;
		case Type::Double: {
			double number = std::get<double> (content);
			// NaN is unequal to 0.0, so it needs its own test to count as false.
			return number != 0.0 && !std::isnan (number);
		}
		// Only the empty text is false; the texts 0 and false are true.
		case Type::String: return !std::get<KR::UniString> (content).IsEmpty ();
		case Type::Undefined:
		case Type::Null: break;
	}
	return false;
}

bool IsUndefined (const KR::Ref<Base>& value)
{
	// A stored null is not undefined and gives false, while an empty reference gives true.
	return value.IsNull () || (Is<Value> (value) && static_cast<const Value&> (*value).IsUndefined ());
}

}
