#pragma once

// Formatting behind KR::UniString::Printf; included by UniString.hpp.

#include "KR/UniString.hpp"

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace KR::PrintfImpl {

enum class ArgKind {
	Text,
	Integer
};

template <class T>
concept TextArgument = std::same_as<std::remove_cvref_t<T>, UniString> ||
					   std::convertible_to<const T&, std::string_view> || std::same_as < std::decay_t<T>,
const wchar_t* > || std::same_as<std::decay_t<T>, wchar_t*> || std::same_as<std::remove_cvref_t<T>, std::wstring>;

template <class T>
concept IntegerArgument =
	std::integral<std::remove_cvref_t<T>> && !std::same_as<std::remove_cvref_t<T>, bool> &&
	!std::same_as<std::remove_cvref_t<T>, char> && !std::same_as<std::remove_cvref_t<T>, wchar_t> &&
	!std::same_as<std::remove_cvref_t<T>, char8_t> && !std::same_as<std::remove_cvref_t<T>, char16_t> &&
	!std::same_as<std::remove_cvref_t<T>, char32_t>;

template <class T> consteval ArgKind KindOf ()
{
	static_assert (TextArgument<T> || IntegerArgument<T>, "Printf takes texts (%T) and integers (%d) only");
	return TextArgument<T> ? ArgKind::Text : ArgKind::Integer;
}

// Not constexpr: reaching it during constant evaluation makes the format a compile error
// whose note names the problem.
void FormatDoesNotFitArguments (const char* problem);

enum class Fit {
	Fits,
	UnknownDirective,
	TooFewArguments,
	TooManyArguments,
	WrongKind
};

constexpr Fit CheckFormat (std::string_view format, const ArgKind* kinds, std::size_t count)
{
	std::size_t used = 0;
	for (std::size_t i = 0; i < format.size (); ++i) {
		if (format[i] != '%')
			continue;
		if (++i == format.size ())
			return Fit::UnknownDirective;
		char directive = format[i];
		if (directive == '%')
			continue;
		if (directive != 'T' && directive != 'd')
			return Fit::UnknownDirective;
		if (used == count)
			return Fit::TooFewArguments;
		if (kinds[used++] != (directive == 'T' ? ArgKind::Text : ArgKind::Integer))
			return Fit::WrongKind;
	}
	return used == count ? Fit::Fits : Fit::TooManyArguments;
}

const char* FitText (Fit fit);

// A format together with the kinds of the arguments it is used with.
template <class... Args> class FormatString {
public:
	template <class S>
	requires std::convertible_to<const S&, std::string_view>
	consteval FormatString (const S& literal) : text (literal), checked (true)
	{
		Fit fit = CheckFormat (text, kinds.data (), kinds.size ());
		if (fit != Fit::Fits)
			FormatDoesNotFitArguments (FitText (fit));
	}

	// A format known only at run time, such as one read from the string resources.
	FormatString (const UniString& runtime) : text (runtime.ToUtf8 ()), checked (false) {}

	std::string_view Text () const { return text; }
	bool IsChecked () const { return checked; }
	static constexpr std::array<ArgKind, sizeof...(Args)> kinds {KindOf<Args> ()...};

private:
	std::string_view text;
	bool checked;
};

struct Argument {
	ArgKind kind;
	std::string text;
};

template <class T> Argument MakeArgument (const T& value)
{
	if constexpr (TextArgument<T>)
		return {ArgKind::Text, UniString (value).ToUtf8 ()};
	else
		return {ArgKind::Integer, std::to_string (value)};
}

// Writes the format with the arguments in place. A format that does not fit its
// arguments (possible only for a run-time format) is reported; what cannot be filled stays empty.
std::string Format (std::string_view format, const Argument* arguments, std::size_t count, bool checked);

}

namespace KR {

template <class... Args>
UniString UniString::Printf (PrintfImpl::FormatString<std::type_identity_t<Args>...> format, const Args&... args)
{
	std::array<PrintfImpl::Argument, sizeof...(Args)> arguments {PrintfImpl::MakeArgument (args)...};
	return UniString (PrintfImpl::Format (format.Text (), arguments.data (), arguments.size (), format.IsChecked ()));
}

}
