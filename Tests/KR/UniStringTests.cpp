/*
 * Tests the string type: conversion between encodings, case, trimming, splitting, comparison and
 * formatting. Input that is not valid Unicode turns into replacement characters instead of
 * failing. Formatting is tested with literal formats and with formats that exist only at run time,
 * where a mismatch is reported and the text is still produced. ReportCollector catches those
 * reports.
 */
#include "KR/Array.hpp"
#include "KR/Assert.hpp"
#include "KR/UniString.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Collects assertion reports for the duration of a test.
class ReportCollector {
public:
	ReportCollector () :
		previous (
			KR::AssertImpl::SetReporter ([this] (const KR::AssertImpl::Report& report) { reports.push_back (report); }))
	{
	}
	// Puts the earlier reporter back, since the installed lambda refers to this object.
	~ReportCollector () { KR::AssertImpl::SetReporter (previous); }

	// Declared before previous because members are built in this order, and the initializer of
	// previous installs the lambda that appends here.
	std::vector<KR::AssertImpl::Report> reports;

private:
	KR::AssertImpl::Reporter previous;
};

std::vector<std::string> Parts (const KR::UniString& text, const KR::UniString& separator)
{
	KR::Array<KR::UniString> parts;
	// An entry that must be gone afterwards, which shows that Split replaces the array's content
	// and does not append to it.
	parts.Push ("stale");
	text.Split (separator, parts);
	std::vector<std::string> result;
	for (const KR::UniString& part : parts)
		result.push_back (part.ToUtf8 ());
	return result;
}

TEST (UniString, InvalidUtf8BecomesReplacementCharacters)
{
	// The literal is split because a hexadecimal escape takes in every hex digit that follows, so
	// the b would become part of it.
	EXPECT_EQ (KR::UniString ("a\xFF"
							  "b")
				   .ToUtf8 (),
			   "a\xEF\xBF\xBD"
			   "b");
	// The first byte of a two-byte sequence with nothing after it gives one replacement character.
	EXPECT_EQ (KR::UniString ("\xC3").ToUtf8 (), "\xEF\xBF\xBD");
	// A lone surrogate and a value just above the last code point, 0x10FFFF, are each replaced by
	// one character.
	EXPECT_EQ (
		KR::UniString (std::wstring {L'x', static_cast<wchar_t> (0xD800), static_cast<wchar_t> (0x110000)}).ToUtf8 (),
		"x\xEF\xBF\xBD\xEF\xBF\xBD");
	EXPECT_EQ (KR::UniString (static_cast<const char*> (nullptr)), "");
}

TEST (UniString, WideTextRoundTrips)
{
	KR::UniString text (L"Grüße €𝄞");
	EXPECT_EQ (text.ToUtf8 (), "Grüße €𝄞");
	EXPECT_EQ (text.ToWide (), std::wstring (L"Grüße €𝄞"));
	// The length counts code points, not bytes: the musical symbol counts as one although it takes
	// four bytes in UTF-8.
	EXPECT_EQ (text.GetLength (), 8u);
}

TEST (UniString, LowerCaseIsUnicodeAware)
{
	EXPECT_EQ (KR::UniString ("ÄÖÜ STRASSE Ωμέγα").ToLowerCase (), "äöü strasse ωμέγα");
	EXPECT_EQ (KR::UniString ("PQ27").ToLowerCase (), "pq27");
}

TEST (UniString, TrimRemovesUnicodeWhiteSpaceAtBothEndsOnly)
{
	EXPECT_EQ (KR::UniString ("  \t https://a b \n").Trim (), "https://a b");
	// A no-break space in front and an em space behind, both outside ASCII.
	EXPECT_EQ (KR::UniString ("\xC2\xA0x\xE2\x80\x83").Trim (), "x");
	EXPECT_EQ (KR::UniString ("   ").Trim (), "");
}

TEST (UniString, SplitKeepsEmptyPartsAndReplacesTheArray)
{
	struct Case {
		const char* text;
		const char* separator;
		std::vector<std::string> parts;
	};
	// An empty text has no parts at all, while a lone separator has an empty part on each side. An
	// empty separator leaves the text in one piece.
	const Case cases[] = {
		{"url@key@name.pla", "@", {"url", "key", "name.pla"}},
		{"single", "@", {"single"}},
		{"", "@", {}},
		{"a@@b", "@", {"a", "", "b"}},
		{"@", "@", {"", ""}},
		{"a::b::", "::", {"a", "b", ""}},
		{"no separator", "", {"no separator"}},
	};
	for (const Case& c : cases)
		EXPECT_EQ (Parts (c.text, c.separator), c.parts) << c.text;
}

TEST (UniString, ToCStrConvertsToTheCharacterCode)
{
	KR::UniString text ("Café €");
	EXPECT_EQ (text.ToCStr (KR::CodePage::UTF8), "Café €");
	// Latin-1 has the accented letter as the single byte E9 but no euro sign, which becomes a
	// question mark; ASCII below has neither.
	EXPECT_EQ (text.ToCStr (KR::CodePage::Latin1), "Caf\xE9 ?");
	EXPECT_EQ (text.ToCStr (KR::CodePage::ASCII), "Caf? ?");
	EXPECT_EQ (KR::UniString ("Caf\xE9", 4, KR::CodePage::Latin1), "Café");
}

TEST (UniString, ComparesWithTextAndNarrowText)
{
	KR::UniString text ("abc");
	EXPECT_TRUE (text == "abc");
	EXPECT_TRUE ("abc" == text);
	EXPECT_FALSE (text == "abd");
	EXPECT_TRUE (text == KR::UniString ("abc"));
	EXPECT_LT (KR::UniString ("a"), KR::UniString ("b"));
	EXPECT_EQ (KR::UniString ("a") + "b" + KR::UniString ("c"), "abc");
}

TEST (UniString, PrintfWithLiteralFormats)
{
	EXPECT_EQ (KR::UniString::Printf ("onMessage (%T);", KR::UniString ("{ key: 'k' }")), "onMessage ({ key: 'k' });");
	// %T takes a literal, a std::string and a UniString alike, and %% writes one percent sign
	// without using an argument.
	EXPECT_EQ (KR::UniString::Printf ("%T %T.%T (%d) 100%%", "Planora", std::string ("27"), KR::UniString ("1"), 4210),
			   "Planora 27.1 (4210) 100%");
	// %d follows the type of its argument, so the largest unsigned 64-bit value is not printed as
	// -1.
	EXPECT_EQ (KR::UniString::Printf ("%d/%d", -5, 18446744073709551615ull), "-5/18446744073709551615");
	EXPECT_EQ (KR::UniString::Printf ("no directives"), "no directives");
}

TEST (UniString, PrintfWithRunTimeFormatsReportsMismatches)
{
	struct Case {
		const char* format;
		const char* expected;
		bool reported;
	};
	// All formats get the one argument "Ada". A directive without an argument writes nothing, a
	// surplus argument is dropped, text given to %d is still written, and the unknown %q is copied
	// without using up the argument, which then goes to %T.
	const Case cases[] = {
		{"Signed in as %T", "Signed in as Ada", false},
		{"%T and %T", "Ada and ", true},
		{"no place for the name", "no place for the name", true},
		{"%d", "Ada", true},
		{"50%% %q %T", "50% %q Ada", true},
	};
	for (const Case& c : cases) {
		ReportCollector collector;
		// Wrapping the format in a UniString makes it a run-time value, so mismatches come to
		// light during the call.
		KR::UniString result = KR::UniString::Printf (KR::UniString (c.format), KR::UniString ("Ada"));
		EXPECT_EQ (result, c.expected) << c.format;
		EXPECT_EQ (!collector.reports.empty (), c.reported) << c.format;
	}
}

}
