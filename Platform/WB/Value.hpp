#pragma once

#include "KR/UniString.hpp"
#include "WB/Base.hpp"

#include <cstddef>
#include <utility>
#include <variant>

namespace WB {

// A single script value: undefined, null, a boolean, a number or a text. Numbers the host
// makes are integers; the page's numbers that do not fit one arrive as doubles.
class Value final : public Base {
public:
	static constexpr Kind StaticKind = Kind::Value;
	static constexpr const char* ClassName = "a single value";

	enum class Type {
		Undefined = 0,
		Null = 1,
		Bool = 2,
		Integer = 3,
		Double = 4,
		String = 5
	};

	Value ();
	Value (int integer);
	Value (double number);
	Value (KR::UniString text);
	Value (const char* utf8);
	// Yes/no answers travel as the integers 1 and 0; a boolean value needs Boolean ().
	Value (bool) = delete;

	static Value Null ();
	static Value Boolean (bool flag);

	Type GetType () const { return static_cast<Type> (content.index ()); }
	bool IsUndefined () const { return GetType () == Type::Undefined; }
	bool IsString () const { return GetType () == Type::String; }

	// The conversions never fail. Integer: doubles are truncated and clamped to the int range
	// (NaN is 0), booleans are 1 or 0, a text that is a whole number gives it, anything else 0.
	int GetInteger () const;
	double GetDouble () const;
	// The text itself; numbers in decimal, booleans "true"/"false"; undefined and null the empty text.
	KR::UniString GetString () const;
	// Script truthiness.
	bool GetBool () const;

	// The text without a copy; nullptr unless the value is a text.
	const KR::UniString* GetStringIf () const { return std::get_if<KR::UniString> (&content); }

private:
	using Content = std::variant<std::monostate, std::nullptr_t, bool, int, double, KR::UniString>;

	Value (std::in_place_t, Content content);

	Content content;
};

// Whether a host function's result means "no result" in the page: an empty reference or undefined.
bool IsUndefined (const KR::Ref<Base>& value);

}
