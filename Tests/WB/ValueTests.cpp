/*
 * Covers the WB value classes on which the JSON and script code rests: the kinds of Value and
 * their conversions, the checked casts Is and As, the ordered members of Object, and calls through
 * Function. Conversions between kinds give a fallback instead of failing, while an absent
 * reference, a wrong class or a missing name throws. The tests keep those two behaviours apart.
 */
#include "WB/Array.hpp"
#include "WB/Function.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using Type = WB::Value::Type;

TEST (WBValue, KindsHaveTheirFixedNumbers)
{
	// The numbers are compared as plain ints, so reordering the enumeration fails here even though
	// code that uses the names would still compile. Both ways of passing a text, as UniString and
	// as a literal, must end up as kind 5.
	EXPECT_EQ (static_cast<int> (WB::Value ().GetType ()), 0);
	EXPECT_EQ (static_cast<int> (WB::Value::Null ().GetType ()), 1);
	EXPECT_EQ (static_cast<int> (WB::Value::Boolean (true).GetType ()), 2);
	EXPECT_EQ (static_cast<int> (WB::Value (7).GetType ()), 3);
	EXPECT_EQ (static_cast<int> (WB::Value (0.5).GetType ()), 4);
	EXPECT_EQ (static_cast<int> (WB::Value (KR::UniString ("x")).GetType ()), 5);
	EXPECT_EQ (static_cast<int> (WB::Value ("x").GetType ()), 5);
}

TEST (WBValue, ConversionsNeverFail)
{
	const double nan = std::numeric_limits<double>::quiet_NaN ();
	// Each row holds a value and what it gives as an integer, a text and a truth value. Doubles
	// are cut towards zero (-2.9 gives -2) and clamped to the int range, and NaN gives 0. A text
	// counts as a number only as a whole: " 7 " with its blanks gives 7, but "7 apples" gives 0.
	// Any text that is not empty is true.
	struct Case {
		const char* name;
		WB::Value value;
		int integer;
		const char* text;
		bool truth;
	} cases[] = {
		{"undefined", WB::Value (), 0, "", false},
		{"null", WB::Value::Null (), 0, "", false},
		{"true", WB::Value::Boolean (true), 1, "true", true},
		{"integer", WB::Value (-42), -42, "-42", true},
		{"double truncates", WB::Value (2.9), 2, "2.9", true},
		{"negative double truncates", WB::Value (-2.9), -2, "-2.9", true},
		{"huge double clamps", WB::Value (1e300), std::numeric_limits<int>::max (), "1e+300", true},
		{"minus infinity clamps", WB::Value (-std::numeric_limits<double>::infinity ()),
		 std::numeric_limits<int>::min (), "-Infinity", true},
		{"NaN is zero", WB::Value (nan), 0, "NaN", false},
		{"number text", WB::Value (" 7 "), 7, " 7 ", true},
		{"other text", WB::Value ("7 apples"), 0, "7 apples", true},
		{"empty text", WB::Value (""), 0, "", false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		EXPECT_EQ (c.value.GetInteger (), c.integer);
		EXPECT_EQ (c.value.GetString (), c.text);
		EXPECT_EQ (c.value.GetBool (), c.truth);
	}
}

TEST (WBValue, UndefinedMeansNoResult)
{
	// A missing reference and an undefined Value count as the same thing; an explicit null or an
	// empty array is a result.
	EXPECT_TRUE (WB::IsUndefined (KR::Ref<WB::Base> ()));
	EXPECT_TRUE (WB::IsUndefined (KR::MakeRef<WB::Value> ()));
	EXPECT_FALSE (WB::IsUndefined (KR::MakeRef<WB::Value> (WB::Value::Null ())));
	EXPECT_FALSE (WB::IsUndefined (KR::MakeRef<WB::Array> ()));
}

TEST (WBValue, AsTellsAnAbsentValueFromOneOfAnotherClass)
{
	KR::Ref<WB::Base> none;
	KR::Ref<WB::Base> array = KR::MakeRef<WB::Array> ();
	// Caught by hand so that the message can be compared; ScriptCallTests expects the same words
	// as the reason of a rejected call.
	try {
		WB::As<WB::Value> (none);
		FAIL () << "no exception";
	} catch (const KR::NullReferenceException& error) {
		EXPECT_STREQ (error.what (), "Null reference.");
	}
	// A value of another class throws a different exception type, so callers can tell the two
	// mistakes apart.
	EXPECT_THROW (WB::As<WB::Value> (array), KR::IllegalReferenceException);
	EXPECT_NO_THROW (WB::As<WB::Array> (array));
	// Unlike As, Is answers false for an absent reference and does not throw.
	EXPECT_FALSE (WB::Is<WB::Value> (none));
	EXPECT_TRUE (WB::Is<WB::Array> (array));
}

TEST (WBObject, KeepsTheOrderOfFirstAdditionAndThrowsForMissingNames)
{
	WB::Object object ("hostApp");
	object.AddItem ("b", KR::MakeRef<WB::Value> (1));
	object.AddItem ("a", KR::MakeRef<WB::Value> (2));
	// Adding "b" again replaces its value where it stands: the order stays b, a, the size stays 2,
	// and both the ordered list and the table give 3.
	object.AddItem ("b", KR::MakeRef<WB::Value> (3));
	EXPECT_EQ (object.GetName (), "hostApp");
	ASSERT_EQ (object.GetSize (), 2u);
	EXPECT_EQ (object.GetItemsInOrder ()[0].first, "b");
	EXPECT_EQ (WB::As<WB::Value> (object.GetItemsInOrder ()[0].second).GetInteger (), 3);
	EXPECT_EQ (WB::As<WB::Value> (object.GetItemTable ()["b"]).GetInteger (), 3);
	// Looking up an unknown name throws; it does not insert an empty member as std::map would.
	EXPECT_THROW (object.GetItemTable ()["c"], KR::IllegalReferenceException);
}

TEST (WBObject, ReplacesNamesInLargeObjectsToo)
{
	WB::Object object;
	for (int i = 0; i < 40; ++i)
		object.AddItem ("k" + std::to_string (i), KR::MakeRef<WB::Value> (i));
	object.AddItem ("k3", KR::MakeRef<WB::Value> (-3));
	// This lookup sits between the changes on purpose: the replacement and the addition that
	// follow it must be visible to later lookups too.
	EXPECT_EQ (WB::As<WB::Value> (object.GetItemTable ()["k39"]).GetInteger (), 39);
	object.AddItem ("k30", KR::MakeRef<WB::Value> (-30));
	object.AddItem ("new", KR::MakeRef<WB::Value> (40));
	// The 40 names of the loop plus "new"; the replacements of k3 and k30 add nothing.
	ASSERT_EQ (object.GetSize (), 41u);
	EXPECT_EQ (WB::As<WB::Value> (object.GetItemsInOrder ()[3].second).GetInteger (), -3);
	EXPECT_EQ (WB::As<WB::Value> (object.GetItemTable ()["k3"]).GetInteger (), -3);
	EXPECT_EQ (WB::As<WB::Value> (object.GetItemTable ()["k30"]).GetInteger (), -30);
	EXPECT_EQ (object.GetItemsInOrder ().back ().first, "new");
	EXPECT_EQ (WB::As<WB::Value> (object.GetItemTable ()["new"]).GetInteger (), 40);
}

TEST (WBFunction, BindsAMemberAndPassesExceptionsOn)
{
	struct Doubler {
		KR::Ref<WB::Base> Twice (KR::Ref<WB::Base> argument) const
		{
			return KR::MakeRef<WB::Value> (2 * WB::As<WB::Value> (argument).GetInteger ());
		}
	} doubler;
	KR::Ref<WB::Function> function = WB::Function::Bind ("twice", doubler, &Doubler::Twice);
	EXPECT_EQ (function->GetName (), "twice");
	// 21 goes in through the bound member function and comes back doubled as 42.
	EXPECT_EQ (WB::As<WB::Value> (function->Call (KR::MakeRef<WB::Value> (21))).GetInteger (), 42);
	// The absent argument makes As throw inside Twice, and Call lets that exception through
	// unchanged. Turning it into a reply is left to CallFromScript.
	EXPECT_THROW (function->Call ({}), KR::NullReferenceException);
}

}
