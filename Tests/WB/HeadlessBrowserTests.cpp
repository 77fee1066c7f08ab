#include "WB/Function.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WK/BrowserTesting.hpp"
#include "WK/HeadlessBrowser.hpp"
#include "WK/HeadlessBrowserEngine.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using KeyEventResult = WK::BrowserBase::KeyEventResult;
using Operation = WK::HeadlessBrowserEngine::Operation;

KR::Ref<WB::Object> HostApp ()
{
	auto hostApp = KR::MakeRef<WB::Object> ("hostApp");
	hostApp->AddItem ("twice",
					  KR::MakeRef<WB::Function> ("twice", [] (KR::Ref<WB::Base> argument) -> KR::Ref<WB::Base> {
						  return KR::MakeRef<WB::Value> (2 * WB::As<WB::Value> (argument).GetInteger ());
					  }));
	hostApp->AddItem ("fail", KR::MakeRef<WB::Function> ("fail", [] (KR::Ref<WB::Base>) -> KR::Ref<WB::Base> {
						  throw std::logic_error ("broken");
					  }));
	hostApp->AddItem ("version", KR::MakeRef<WB::Value> ("not a function"));
	return hostApp;
}

TEST (WBHeadlessBrowser, RecordsWhatItWasAskedInOrder)
{
	WK::HeadlessBrowser browser;
	browser.RegisterScriptObject (HostApp ());
	browser.LoadUrl ("file:///tmp/WebApp.html#/home");
	browser.ExecuteScript ("onMessage (1);");

	WK::HeadlessBrowserEngine& engine = WK::Testing::EngineOf (browser);
	EXPECT_EQ (engine.Urls (), std::vector<KR::UniString> {"file:///tmp/WebApp.html#/home"});
	EXPECT_EQ (engine.Scripts (), std::vector<KR::UniString> {"onMessage (1);"});
	EXPECT_EQ (engine.FunctionNames (), (std::vector<KR::UniString> {"twice", "fail"}));
	ASSERT_EQ (engine.Operations ().size (), 3u);
	EXPECT_EQ (engine.Operations ()[0].kind, Operation::Kind::RegisterScriptObject);
	EXPECT_EQ (engine.Operations ()[0].text, "hostApp");
	EXPECT_EQ (engine.Operations ()[1].kind, Operation::Kind::LoadUrl);
}

TEST (WBHeadlessBrowser, CallsRegisteredFunctionsDirectlyOrAsThePageWould)
{
	WK::HeadlessBrowser browser;
	browser.RegisterScriptObject (HostApp ());
	WK::HeadlessBrowserEngine& engine = WK::Testing::EngineOf (browser);

	EXPECT_EQ (WB::As<WB::Value> (engine.Call ("twice", KR::MakeRef<WB::Value> (4))).GetInteger (), 8);
	EXPECT_THROW (engine.Call ("fail"), std::logic_error);
	EXPECT_THROW (engine.Call ("unknown"), KR::IllegalReferenceException);

	WB::ScriptCallReply reply = engine.CallFromPage ("twice", "[21]");
	EXPECT_TRUE (reply.resolved);
	EXPECT_EQ (reply.text, "42");
	reply = engine.CallFromPage ("fail", "[]");
	EXPECT_FALSE (reply.resolved);
	EXPECT_EQ (reply.text, "broken");
	EXPECT_FALSE (engine.CallFromPage ("twice", "[1]", "otherObject").resolved);
}

TEST (WBHeadlessBrowser, KeyboardHooksRunInOrderUntilOneKeepsTheKey)
{
	WK::HeadlessBrowser browser;
	std::vector<int> calls;
	browser.AppendKeyboardEventHook ([&] (const WK::BrowserBase& source, const WK::BrowserKeyboardEventArg& key) {
		EXPECT_EQ (&source, &browser);
		calls.push_back (1);
		return key.character == U'p' ? KeyEventResult::KeepFromPage : KeyEventResult::PassToPage;
	});
	browser.AppendKeyboardEventHook ([&] (const WK::BrowserBase&, const WK::BrowserKeyboardEventArg& key) {
		calls.push_back (2);
		return key.specialKey == -16 ? KeyEventResult::KeepFromPage : KeyEventResult::PassToPage;
	});

	EXPECT_EQ (WK::Testing::PressKey (browser, 0, U'p', 8), KeyEventResult::KeepFromPage);
	EXPECT_EQ (calls, std::vector<int> {1});
	calls.clear ();
	EXPECT_EQ (WK::Testing::PressKey (browser, -16, 0, 0), KeyEventResult::KeepFromPage);
	EXPECT_EQ (calls, (std::vector<int> {1, 2}));
	EXPECT_EQ (WK::Testing::PressKey (browser, 0, U'c', 8), KeyEventResult::PassToPage);
}

TEST (WBHeadlessBrowser, ASecondObjectOfOneNameReplacesTheFirst)
{
	WK::HeadlessBrowser browser;
	browser.RegisterScriptObject (HostApp ());
	auto replacement = KR::MakeRef<WB::Object> ("hostApp");
	browser.RegisterScriptObject (replacement);
	EXPECT_TRUE (WK::Testing::EngineOf (browser).FunctionNames ().empty ());
	EXPECT_EQ (WK::Testing::EngineOf (browser).ScriptObject ("hostApp"), replacement);
}

}
