// Linked against libHomeScreen.so, as a host is: only what the library exports can be used here.
// A host gives a web app page an extension of its own and drives it from outside.
#include "HomeScreenAPI.hpp"

#include "Support/Fakes/FolderGetter.hpp"
#include "Support/TemporaryFolder.hpp"
#include "WB/Function.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WK/Browser.hpp"
#include "WK/BrowserTesting.hpp"
#include "WK/Dialog.hpp"
#include "WK/HeadlessBrowserEngine.hpp"
#include "WK/SimpleTab.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Answers "hostGreeting" and tells the page when it is asked to.
class GreetingExtension final : public HS::IHostAppExtension {
public:
	void SetMessageSender (const HS::WebAppMessageSender& messageSender) override { sender.emplace (messageSender); }
	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override
	{
		hostApp->AddItem ("hostGreeting", KR::MakeRef<WB::Function> ("hostGreeting", [] (KR::Ref<WB::Base>) {
							  return KR::Ref<WB::Base> (KR::MakeRef<WB::Value> (KR::UniString ("hello")));
						  }));
	}
	void Tell () const { HS::PostWebAppMessage (HS::MakeWebAppMessage ("host", "greeting", "it's me"), *sender); }

private:
	std::optional<HS::WebAppMessageSender> sender;
};

TEST (HostExtension, AHostsOwnExtensionServesItsPage)
{
	Testing::TemporaryFolder spec ("api");
	HS::Testing::FolderGetter folderGetter (spec.Path ());
	WK::Dialog dialog (HS::UI::HomeScreenDialogDecorator::GetLibResModule (),
					   HS::UI::HomeScreenDialogDecorator::GetResId ());
	WK::SimpleTab tabControl (dialog, 1);
	tabControl.AppendItem ();
	// In front, so that the page loads at once and hears what its host tells it.
	tabControl.SelectItem (1);
	auto extension = std::make_unique<GreetingExtension> ();
	GreetingExtension& greeting = *extension;
	std::vector<std::unique_ptr<HS::IHostAppExtension>> extensions;
	extensions.push_back (std::move (extension));
	HS::UI::WebAppPage page (tabControl, 1, HS::UI::WebAppPage::StartPage::News, folderGetter, std::move (extensions));

	WK::HeadlessBrowserEngine& engine = WK::Testing::EngineOf (WK::Browser (page, 1));
	KR::Ref<WB::Base> answer = engine.Call ("hostGreeting", {});
	ASSERT_TRUE (WB::Is<WB::Value> (answer));
	EXPECT_EQ (WB::As<WB::Value> (answer).GetString (), "hello");

	greeting.Tell ();
	ASSERT_FALSE (engine.Scripts ().empty ());
	EXPECT_EQ (engine.Scripts ().back (), "onMessage ({ key: 'host', type: 'greeting', payload: 'it\\'s me' });");
}

}
