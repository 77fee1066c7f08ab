/*
 * Exercises WB::CallFromScript, which takes an object, a function name and the arguments as JSON
 * text, and gives back a reply with a resolved flag and a text. The fixture fills one object with
 * small host functions, and the tests call them by name and compare the reply. Failures are
 * expected as an unresolved reply whose text holds the reason, so no exception should reach a test
 * body. The last test feeds arguments at and just beyond the size limits and also bounds the time
 * a call takes.
 */
#include "WB/Array.hpp"
#include "WB/Function.hpp"
#include "WB/Json.hpp"
#include "WB/Object.hpp"
#include "WB/ScriptCall.hpp"
#include "WB/Value.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

namespace {

// A script object whose "echo" answers with the JSON of the argument it received and whose
// other functions fail in the ways host functions do.
class WBScriptCall : public testing::Test {
protected:
	WBScriptCall ()
	{
		Add ("echo", [] (KR::Ref<WB::Base> argument) -> KR::Ref<WB::Base> {
			// A call without arguments arrives as a null reference; the marker text keeps that
			// case apart from real JSON.
			if (argument.IsNull ())
				return KR::MakeRef<WB::Value> ("(empty)");
			// The JSON goes back as a string value, so the reply encodes it a second time: the
			// argument recent_legacy gains quotes here, and the reply escapes those quotes.
			return KR::MakeRef<WB::Value> (WB::ToJsonText (argument));
		});
		Add ("nothing", [] (KR::Ref<WB::Base>) { return KR::Ref<WB::Base> (); });
		Add ("logicError", [] (KR::Ref<WB::Base>) -> KR::Ref<WB::Base> {
			throw std::logic_error ("Invalid Project Opening Option!");
		});
		Add ("nullReference", [] (KR::Ref<WB::Base> argument) -> KR::Ref<WB::Base> {
			// Called with "[]" the argument is null, so the failure comes from WB::As before there
			// is a string to read.
			return KR::MakeRef<WB::Value> (WB::As<WB::Value> (argument).GetString ());
		});
		// An int is not a std::exception, so a handler for that type alone would let it through.
		Add ("throwsInt", [] (KR::Ref<WB::Base>) -> KR::Ref<WB::Base> { throw 42; });
		Add ("selfContaining", [] (KR::Ref<WB::Base>) -> KR::Ref<WB::Base> {
			auto array = KR::MakeRef<WB::Array> ();
			// The loop wraps the first empty array MaxJsonDepth + 1 times, which gives
			// MaxJsonDepth + 2 nested arrays. With a limit of 3 that would be 5 levels. The
			// nesting is finite; no array holds itself.
			for (std::size_t i = 0; i <= WB::MaxJsonDepth; ++i) {
				auto outer = KR::MakeRef<WB::Array> ();
				outer->AddItem (array);
				array = outer;
			}
			return array;
		});
		hostApp.AddItem ("notAFunction", KR::MakeRef<WB::Value> (1));
	}

	void Add (const char* name, WB::Function::Callback callback)
	{
		hostApp.AddItem (name, KR::MakeRef<WB::Function> (name, std::move (callback)));
	}

	WB::Object hostApp {"hostApp"};
};

TEST_F (WBScriptCall, PassesNoneOneOrManyArgumentsAsTheFunctionsExpectThem)
{
	// No argument arrives as null, one arrives as itself, and several arrive as one array. A
	// single array argument therefore looks to the function just like several arguments.
	struct Case {
		const char* arguments;
		const char* received;
	} cases[] = {
		{"[]", R"x("(empty)")x"},		{R"(["recent_legacy"])", R"("\"recent_legacy\"")"},
		{R"([["a"]])", R"("[\"a\"]")"}, {R"(["recent_legacy",1])", R"("[\"recent_legacy\",1]")"},
		{R"([1,2,3])", R"("[1,2,3]")"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.arguments);
		WB::ScriptCallReply reply = WB::CallFromScript (hostApp, "echo", c.arguments);
		EXPECT_TRUE (reply.resolved);
		EXPECT_EQ (reply.text, c.received);
	}
}

TEST_F (WBScriptCall, EveryFailureBecomesARejectionWithAShortReason)
{
	struct Case {
		const char* name;
		const char* arguments;
		const char* reason; // nullptr: any non-empty reason
	} cases[] = {
		{"logicError", "[]", "Invalid Project Opening Option!"},
		{"nullReference", "[]", "Null reference."},
		{"throwsInt", "[]", "The host function failed."},
		{"missing", "[]", "hostApp.missing is not a host function."},
		{"notAFunction", "[]", "hostApp.notAFunction is not a host function."},
		{"echo", "{}", "The call's arguments are not an array."},
		{"echo", "[\"\xFF\"]", nullptr},
		{"selfContaining", "[]", "The script value is nested too deeply for JSON."},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.name);
		WB::ScriptCallReply reply = WB::CallFromScript (hostApp, c.name, c.arguments);
		EXPECT_FALSE (reply.resolved);
		// Only the row with the lone 0xFF byte, which is never valid UTF-8, leaves the wording of
		// its reason open.
		if (c.reason != nullptr)
			EXPECT_EQ (reply.text, c.reason);
		else
			EXPECT_FALSE (reply.text.empty ());
	}
}

TEST_F (WBScriptCall, NoResultResolvesToUndefined)
{
	WB::ScriptCallReply reply = WB::CallFromScript (hostApp, "nothing", "[]");
	EXPECT_TRUE (reply.resolved);
	// This is the bare word, not JSON text, which would carry quotes.
	EXPECT_EQ (reply.text, "undefined");
}

// What the page sends is bounded before and while it is decoded, so a script cannot make the
// host build a huge value (and freeze the window) for a function that would ignore it anyway.
TEST_F (WBScriptCall, ArgumentsBeyondTheSizeLimitsAreRefusedQuickly)
{
	// Builds a JSON array text: a count of 3 and the item 0 give [0,0,0].
	auto Repeated = [] (std::size_t count, const std::string& item) {
		std::string text = "[";
		for (std::size_t i = 0; i < count; ++i)
			text += (i == 0 ? "" : ",") + item;
		return text + "]";
	};
	// The keys are numbered, as in {"k0":0,"k1":0}, so no duplicates can merge and lower the
	// member count.
	auto Members = [] (std::size_t count) {
		std::string text = "{";
		for (std::size_t i = 0; i < count; ++i)
			text += (i == 0 ? "\"k" : ",\"k") + std::to_string (i) + "\":0";
		return text + "}";
	};
	std::string longText (WB::MaxCallTextBytes, 'a');
	// The added outer brackets are the argument list, so those rows measure its first argument;
	// the row without them measures the list itself.
	struct Case {
		const char* what;
		std::string arguments;
		bool resolved;
	} cases[] = {
		{"array at the length limit", "[" + Repeated (WB::MaxCallArrayLength, "0") + "]", true},
		{"array over the length limit", "[" + Repeated (WB::MaxCallArrayLength + 1, "0") + "]", false},
		{"arguments over the length limit", Repeated (WB::MaxCallArrayLength + 1, "0"), false},
		{"object at the member limit", "[" + Members (WB::MaxCallArrayLength) + "]", true},
		{"object over the member limit", "[" + Members (WB::MaxCallArrayLength + 1) + "]", false},
		{"text at the length limit", "[\"" + longText + "\"]", true},
		{"text over the length limit", "[\"" + longText + "a\"]", false},
		{"key over the length limit", "[{\"" + longText + "a\":1}]", false},
		{"call over the byte limit", "[\"" + std::string (WB::MaxCallBytes, ' ') + "\"]", false},
		{"a million paths", Repeated (1000000, "\"/p\""), false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.what);
		// The clock starts after the long texts are built, so only the call is timed.
		auto start = std::chrono::steady_clock::now ();
		WB::ScriptCallReply reply = WB::CallFromScript (hostApp, "nothing", c.arguments);
		auto took = std::chrono::steady_clock::now () - start;
		EXPECT_EQ (reply.resolved, c.resolved) << reply.text;
		if (!c.resolved) {
			// The reason must speak of size, or a row could pass because its JSON was refused for
			// something else.
			EXPECT_NE (reply.text.find ("too"), std::string::npos) << reply.text;
		}
		EXPECT_LT (took, std::chrono::milliseconds (500));
	}
}

}
