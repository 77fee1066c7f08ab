/*
 * Fixes both directions of the JSON conversion: trees of WB values built by hand are compared with
 * the exact text ToJsonText gives, and texts given to FromJsonText are checked by the tree they
 * produce. Whatever cannot be converted, in either direction, has to end in a JsonError. The
 * nesting limit WB::MaxJsonDepth is tested on both of its sides.
 */
#include "WB/Array.hpp"
#include "WB/Function.hpp"
#include "WB/Json.hpp"
#include "WB/JsonError.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

KR::Ref<WB::Base> Text (const char* text)
{
	return KR::MakeRef<WB::Value> (text);
}

// As throws when the reference is absent or holds another class, so a result of the wrong kind
// fails the test here. The returned reference is only good while something holds the value; a
// temporary argument lasts to the end of the full expression.
const WB::Value& ValueOf (const KR::Ref<WB::Base>& value)
{
	return WB::As<WB::Value> (value);
}

TEST (WBJson, WritesValuesAsJsonStringifyWould)
{
	auto inner = KR::MakeRef<WB::Array> ();
	// Inside an array each item needs its place, so an absent reference, an undefined value, NaN
	// and a function are all written as null; dropping one would shift the items after it.
	inner->AddItem ({});
	inner->AddItem (KR::MakeRef<WB::Value> ());
	inner->AddItem (KR::MakeRef<WB::Value> (std::numeric_limits<double>::quiet_NaN ()));
	inner->AddItem (KR::MakeRef<WB::Function> ("f", [] (KR::Ref<WB::Base>) { return KR::Ref<WB::Base> (); }));
	inner->AddItem (KR::MakeRef<WB::Value> (WB::Value::Boolean (false)));
	auto object = KR::MakeRef<WB::Object> ();
	object->AddItem ("name", Text ("a\"b\\c\n\t\x01"));
	// An undefined value drops its whole member, name included, whereas the absent reference under
	// "empty" is written as null.
	object->AddItem ("skipped", KR::MakeRef<WB::Value> ());
	object->AddItem ("count", KR::MakeRef<WB::Value> (-3));
	object->AddItem ("half", KR::MakeRef<WB::Value> (0.5));
	object->AddItem ("null", KR::MakeRef<WB::Value> (WB::Value::Null ()));
	object->AddItem ("empty", {});
	object->AddItem ("list", inner);
	EXPECT_EQ (
		WB::ToJsonText (object),
		R"({"name":"a\"b\\c\n\t\u0001","count":-3,"half":0.5,"null":null,"empty":null,"list":[null,null,null,null,false]})");
	EXPECT_EQ (WB::ToJsonText ({}), "null");
}

TEST (WBJson, EscapesTheLineSeparatorsSoTheTextIsAlsoAScriptLiteral)
{
	// In UTF-8 the two separators are E2 80 A8 and E2 80 A9. U+2027, U+202A and U+202C in the
	// second check differ from them in the last byte alone, so the writer has to look at all three
	// bytes before it escapes.
	EXPECT_EQ (WB::ToJsonText (Text ("a\u2028b\u2029c\u00e9")), "\"a\\u2028b\\u2029c\u00e9\"");
	// Other characters that share the separators' lead byte stay as they are.
	EXPECT_EQ (WB::ToJsonText (Text ("\u20ac\u2028\u2192\u2027\u202a\u202c")),
			   "\"\u20ac\\u2028\u2192\u2027\u202a\u202c\"");
}

TEST (WBJson, ReadsEveryKindAndKeepsObjectOrder)
{
	KR::Ref<WB::Base> value =
		WB::FromJsonText (R"({"z":[1,-2147483648,2147483648,1.5,true,null,"t\u00e9\ud83d\ude00"],"a":{}})");
	const WB::Object& object = WB::As<WB::Object> (value);
	ASSERT_EQ (object.GetSize (), 2u);
	// "z" comes first in the text but last in the alphabet, so a table sorted by name would fail
	// here.
	EXPECT_EQ (object.GetItemsInOrder ()[0].first, "z");
	const auto& items = WB::As<WB::Array> (object.GetItemTable ()["z"]).GetItemArray ();
	ASSERT_EQ (items.GetSize (), 7u);
	EXPECT_EQ (ValueOf (items[0]).GetType (), WB::Value::Type::Integer);
	// The smallest int still fits and stays an Integer; 2147483648 is one more than the largest
	// and does not.
	EXPECT_EQ (ValueOf (items[1]).GetInteger (), std::numeric_limits<int>::min ());
	// A number outside the int range stays a number (a double), as it is in the page.
	EXPECT_EQ (ValueOf (items[2]).GetType (), WB::Value::Type::Double);
	EXPECT_EQ (ValueOf (items[2]).GetDouble (), 2147483648.0);
	EXPECT_EQ (ValueOf (items[3]).GetType (), WB::Value::Type::Double);
	EXPECT_EQ (ValueOf (items[4]).GetType (), WB::Value::Type::Bool);
	// A JSON null is read as an absent reference, not as a Value of the null kind.
	EXPECT_TRUE (items[5].IsNull ());
	EXPECT_EQ (ValueOf (items[6]).GetString (), "t\u00e9\U0001F600");
	EXPECT_EQ (WB::As<WB::Object> (object.GetItemTable ()["a"]).GetSize (), 0u);
}

TEST (WBJson, RoundTripsWhatTheHostSends)
{
	// Equality byte for byte needs more than equal meaning: members keep their order, 1 is not
	// written as 1.0, no blanks are added, and the apostrophe and slashes stay unescaped.
	const char* text = R"([{"name":"Villa 'Rosa'","path":"/p/a b.pln","isRecovery":1,"planImages":[],)"
					   R"("metadata":[{"Client":"Ann \"A\""}]}])";
	EXPECT_EQ (WB::ToJsonText (WB::FromJsonText (text)), text);
}

TEST (WBJson, HostileTextGivesAClearErrorOrAValueTheExtensionsRefuse)
{
	struct Case {
		const char* name;
		std::string text;
	} refused[] = {
		{"empty", ""},
		{"truncated", "[1, 2"},
		{"trailing text", "[] []"},
		{"NaN", "[NaN]"},
		{"Infinity", "[Infinity]"},
		{"number beyond a double", "[1e400]"},
		{"invalid UTF-8", "[\"\xC3\x28\"]"},
		{"overlong UTF-8", "[\"\xC0\xAF\"]"},
		{"lone surrogate", R"(["\ud800"])"},
		{"raw control character", "[\"a\x01\"]"},
		{"single quotes", "['a']"},
		{"nested too deeply", std::string (WB::MaxJsonDepth + 1, '[') + std::string (WB::MaxJsonDepth + 1, ']')},
		{"nested far too deeply", std::string (1000000, '[')},
	};
	// The million open brackets of the last case would exhaust the stack of a reader that recursed
	// without a limit. In "invalid UTF-8" the byte C3 announces a second byte that 28 cannot be,
	// and C0 AF is a two-byte spelling of the slash.
	for (const Case& c : refused) {
		SCOPED_TRACE (c.name);
		// A plain EXPECT_THROW could not look at the message, which must not be empty.
		try {
			WB::FromJsonText (c.text);
			ADD_FAILURE () << "accepted";
		} catch (const WB::JsonError& error) {
			EXPECT_STRNE (error.what (), "");
		}
	}

	// Exactly MaxJsonDepth levels are still accepted; the refused case above has one more.
	std::string deepest = std::string (WB::MaxJsonDepth, '[') + std::string (WB::MaxJsonDepth, ']');
	EXPECT_NO_THROW (WB::FromJsonText (deepest));
	// Huge numbers are numbers, not crashes; reading one as an integer clamps.
	EXPECT_EQ (ValueOf (WB::FromJsonText ("1e300")).GetInteger (), std::numeric_limits<int>::max ());
	EXPECT_EQ (ValueOf (WB::FromJsonText ("-99999999999999999999999")).GetInteger (), std::numeric_limits<int>::min ());
	// Duplicate keys: the last one wins, as in the page.
	EXPECT_EQ (ValueOf (WB::As<WB::Object> (WB::FromJsonText (R"({"a":1,"a":2})")).GetItemTable ()["a"]).GetInteger (),
			   2);
}

TEST (WBJson, AnEscapedNulIsKeptInTextsAndKeysAndARawOneIsRefused)
{
	KR::Ref<WB::Base> value = WB::FromJsonText (R"({"k\u0000ey":["a\u0000b"]})");
	const auto& object = WB::As<WB::Object> (value);
	// The length is passed along because a std::string built from the bare literal would end at
	// the NUL and search for "k".
	const KR::Ref<WB::Base>* item = object.GetItemTable ().Find (KR::UniString (std::string ("k\0ey", 4)));
	ASSERT_NE (item, nullptr) << "the key keeps its NUL";
	const auto& texts = WB::As<WB::Array> (*item).GetItemArray ();
	EXPECT_EQ (ValueOf (texts[0]).GetStringIf ()->ToUtf8 (), std::string ("a\0b", 3));
	EXPECT_EQ (WB::ToJsonText (value), R"({"k\u0000ey":["a\u0000b"]})");

	// A reader that stopped at the first NUL would see a valid 123 or [1] and accept it. The
	// explicit lengths keep the NUL and what follows it in the text.
	for (const std::string& text :
		 {std::string ("123\0", 4), std::string ("[1]\0[2]", 7), std::string ("[\"a\0b\"]", 7)})
		EXPECT_THROW (WB::FromJsonText (text), WB::JsonError) << text.size ();
}

TEST (WBJson, RefusesToWriteAValueThatContainsItself)
{
	auto array = KR::MakeRef<WB::Array> ();
	array->AddItem (array);
	EXPECT_THROW (WB::ToJsonText (array), WB::JsonError);
	// The array holds a reference to itself, so its count cannot fall to zero until this cycle is
	// broken.
	array->Clear ();
}

}
