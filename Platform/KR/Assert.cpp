#include "KR/Assert.hpp"

#include <cstdio>
#include <string_view>
#include <utility>

namespace KR::AssertImpl {

namespace {

void PrintReport (const Report& report)
{
	std::fprintf (stderr, "%s:%d: %s in %s: %s\n", report.file.c_str (), report.line, KindName (report.kind),
				  report.function.c_str (), report.text.c_str ());
}

Reporter& CurrentReporter ()
{
	static Reporter reporter = PrintReport;
	return reporter;
}

void Deliver (const Report& report)
{
	// A report must never stop the caller, whatever the installed reporter does.
	try {
		CurrentReporter () (report);
	} catch (...) {
		PrintReport (report);
	}
}

}

const AssertData& GetAssertData ()
{
	static const AssertData data {Kind::Assertion};
	return data;
}

const AssertData& GetPrecondData ()
{
	static const AssertData data {Kind::Precondition};
	return data;
}

const char* KindName (Kind kind)
{
	switch (kind) {
		case Kind::Assertion: return "assertion failed";
		case Kind::Precondition: return "precondition failed";
		case Kind::Warning: return "warning";
	}
	return "report";
}

void AssertFailed (const AssertData& data, const char* file, const char* function, int line, const char* expression)
{
	Deliver ({data.kind, file != nullptr ? file : "", QualifiedFunctionName (function), line,
			  expression != nullptr ? expression : ""});
}

void DoWarning (const char* file, const char* function, int line, const char* text)
{
	Deliver ({Kind::Warning, file != nullptr ? file : "", QualifiedFunctionName (function), line,
			  text != nullptr ? text : ""});
}

Reporter SetReporter (Reporter reporter)
{
	Reporter previous = std::move (CurrentReporter ());
	CurrentReporter () = reporter ? std::move (reporter) : Reporter (PrintReport);
	return previous;
}

std::string QualifiedFunctionName (const char* prettyFunction)
{
	if (prettyFunction == nullptr)
		return {};
	std::string_view text (prettyFunction);

	// The parameter list starts at the first '(' outside template brackets, except the
	// one that belongs to a function named "operator()".
	size_t open = std::string_view::npos;
	int depth = 0;
	for (size_t i = 0; i < text.size (); ++i) {
		char c = text[i];
		if (c == '<')
			++depth;
		else if (c == '>' && depth > 0)
			--depth;
		else if (c == '(' && depth == 0) {
			if (i >= 8 && text.substr (i - 8, 8) == "operator" && text.substr (i, 2) == "()") {
				++i;
				continue;
			}
			open = i;
			break;
		}
	}
	std::string_view head = text.substr (0, open);

	// The name starts after the last blank outside template brackets (the return type ends there).
	size_t start = 0;
	depth = 0;
	for (size_t i = head.size (); i-- > 0;) {
		char c = head[i];
		if (c == '>')
			++depth;
		else if (c == '<' && depth > 0)
			--depth;
		else if (c == ' ' && depth == 0) {
			start = i + 1;
			break;
		}
	}
	return std::string (head.substr (start));
}

}
