#pragma once

#include "KR/UniString.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace KR::AssertImpl {

enum class Kind {
	Assertion,
	Precondition,
	Warning,
	Message
};

// What a failed check is: told apart so that reports can say "precondition" or "assertion".
struct AssertData {
	Kind kind;
};

const AssertData& GetAssertData ();
const AssertData& GetPrecondData ();

// Where a report comes from: the log domain of the reporting library (empty outside one) and the
// place in its code. Filled in by KR_REPORT_PLACE at the call site.
struct Place {
	const char* domain;
	const char* file;
	const char* function;
	int line;
};

// One report of a broken contract, a warning or a message. `function` is the qualified name
// ("HS::ContentGroup::AddItem"), without return type or parameters.
struct Report {
	Kind kind;
	std::string file;
	std::string function;
	int line;
	std::string text;
	std::string domain;
};

using Reporter = std::function<void (const Report&)>;

// Reports and returns: the caller goes on. A reporter that throws is silenced.
void AssertFailed (const AssertData& data, const Place& place, const char* expression);
void DoWarning (const Place& place, std::string text);
void DoMessage (const Place& place, std::string text);

// Installs a reporter (an empty one restores the default, which writes each report to GLib's
// structured log) and returns the one installed before.
Reporter SetReporter (Reporter reporter);

// "HS::ContentGroup::AddItem" from a compiler's pretty function name.
std::string QualifiedFunctionName (const char* prettyFunction);

const char* KindName (Kind kind);

// The text of a report: one text as it stands, or a format ("%T" a text, "%d" an integer, "%%" a
// percent sign) with its arguments, checked at compile time like KR::UniString::Printf.
template <class T>
requires PrintfImpl::TextArgument<T> std::string ReportText (const T& text)
{
	if constexpr (std::is_pointer_v<T>)
		if (text == nullptr)
			return {};
	if constexpr (std::is_convertible_v<const T&, std::string_view>)
		return std::string (std::string_view (text));
	else
		return UniString (text).ToUtf8 ();
}

template <class First, class... Rest>
std::string ReportText (PrintfImpl::FormatString<std::type_identity_t<First>, std::type_identity_t<Rest>...> format,
						const First& first, const Rest&... rest)
{
	return UniString::Printf<First, Rest...> (format, first, rest...).ToUtf8 ();
}

}

// The log domain of the code that reports: the G_LOG_DOMAIN its library is compiled with.
#ifdef G_LOG_DOMAIN
#define KR_LOG_DOMAIN G_LOG_DOMAIN
#else
#define KR_LOG_DOMAIN nullptr
#endif

#define KR_REPORT_PLACE (::KR::AssertImpl::Place {KR_LOG_DOMAIN, __FILE__, __PRETTY_FUNCTION__, __LINE__})

// Each macro evaluates to whether the check held, so it can guard an early return.
#define KR_ASSERT(expr)                                                                                                \
	(static_cast<bool> (expr)                                                                                          \
		 ? true                                                                                                        \
		 : (::KR::AssertImpl::AssertFailed (::KR::AssertImpl::GetAssertData (), KR_REPORT_PLACE, #expr), false))

#define KR_PRECOND(expr)                                                                                               \
	(static_cast<bool> (expr)                                                                                          \
		 ? true                                                                                                        \
		 : (::KR::AssertImpl::AssertFailed (::KR::AssertImpl::GetPrecondData (), KR_REPORT_PLACE, #expr), false))

// KR_WARNING ("text") or KR_WARNING ("format with %T and %d", text, number); KR_MESSAGE likewise
// for what is worth telling but is no fault of the program (a download the user started failed).
#define KR_WARNING(...) ::KR::AssertImpl::DoWarning (KR_REPORT_PLACE, ::KR::AssertImpl::ReportText (__VA_ARGS__))
#define KR_MESSAGE(...) ::KR::AssertImpl::DoMessage (KR_REPORT_PLACE, ::KR::AssertImpl::ReportText (__VA_ARGS__))
