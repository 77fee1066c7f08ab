#include "KR/Assert.hpp"

#include <glib.h>

#include <string_view>
#include <utility>

namespace KR::AssertImpl {

namespace {

GLogLevelFlags LevelOf (Kind kind)
{
	switch (kind) {
		case Kind::Assertion:
		case Kind::Precondition: return G_LOG_LEVEL_CRITICAL;
		case Kind::Warning: return G_LOG_LEVEL_WARNING;
		case Kind::Message: return G_LOG_LEVEL_MESSAGE;
	}
	return G_LOG_LEVEL_WARNING;
}

// The message keeps the place in front, as the line on standard error always had it: GLib's
// default writer prints the message alone, the code fields go to the journal. Broken contracts
// are criticals, so a run with G_DEBUG=fatal-criticals stops at the first one, as asked.
void LogReport (const Report& report)
{
	std::string line = std::to_string (report.line);
	g_log_structured (report.domain.empty () ? nullptr : report.domain.c_str (), LevelOf (report.kind), "CODE_FILE",
					  report.file.c_str (), "CODE_LINE", line.c_str (), "CODE_FUNC", report.function.c_str (),
					  "MESSAGE", "%s:%d: %s in %s: %s", report.file.c_str (), report.line, KindName (report.kind),
					  report.function.c_str (), report.text.c_str ());
}

Reporter& CurrentReporter ()
{
	static Reporter reporter = LogReport;
	return reporter;
}

void Deliver (const Report& report)
{
	// A report must never stop the caller, whatever the installed reporter does.
	try {
		CurrentReporter () (report);
	} catch (...) {
		LogReport (report);
	}
}

Report MakeReport (Kind kind, const Place& place, std::string text)
{
	return {kind,
			place.file != nullptr ? place.file : "",
			QualifiedFunctionName (place.function),
			place.line,
			std::move (text),
			place.domain != nullptr ? place.domain : ""};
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
		case Kind::Message: return "message";
	}
	return "report";
}

void AssertFailed (const AssertData& data, const Place& place, const char* expression)
{
	Deliver (MakeReport (data.kind, place, expression != nullptr ? expression : ""));
}

void DoWarning (const Place& place, std::string text)
{
	Deliver (MakeReport (Kind::Warning, place, std::move (text)));
}

void DoMessage (const Place& place, std::string text)
{
	Deliver (MakeReport (Kind::Message, place, std::move (text)));
}

Reporter SetReporter (Reporter reporter)
{
	Reporter previous = std::move (CurrentReporter ());
	CurrentReporter () = reporter ? std::move (reporter) : Reporter (LogReport);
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
