/*
 * Checks how a set of extensions puts its functions on the page's hostApp object, and how messages
 * to the page are written as script. ExtensionPage does the wiring, so a test hands over
 * extensions and then looks at the function names or calls one by name. Small extensions that
 * write to a log show the order of the steps, and the real extensions with recording services show
 * the full table of names. The message tests compare the escaped text and the script that reaches
 * the headless browser.
 */
#include "ExtensionPage.hpp"
#include "Support/Fakes/RecordingLogWriter.hpp"
#include "Support/Fakes/RecordingNavigator.hpp"
#include "Support/Fakes/RecordingOpeningStrategy.hpp"
#include "Support/Fakes/RecordingProductDescriptor.hpp"
#include "Support/Fakes/RecordingProjectOperations.hpp"
#include "Support/Fakes/RecordingRecentProjectManager.hpp"
#include "Support/Fakes/RecordingSampleProjectManager.hpp"

#include "WB/Function.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WebApp/GeneralExtension.hpp"
#include "WebApp/LoggingExtension.hpp"
#include "WebApp/NewsProviderExtension.hpp"
#include "WebApp/ProductExtension.hpp"
#include "WebApp/ProjectOperationsExtension.hpp"
#include "WebApp/RecentProjectOperationsExtension.hpp"
#include "WebApp/SampleProjectOperationsExtension.hpp"
#include "WebApp/WebAppMessage.hpp"
#include "WebApp/WebAppMessageSender.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace HS;
using namespace HS::Testing;

// Writes "<name> sender", "<name> register" and "<name> deleted" into a shared log.
class LoggingTestExtension final : public IHostAppExtension {
public:
	// The log is held by reference and written to even from the destructor, so it has to outlive
	// the extension.
	LoggingTestExtension (std::string name, std::vector<std::string>& log) : name (std::move (name)), log (log) {}
	~LoggingTestExtension () override { log.push_back (name + " deleted"); }

	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override
	{
		log.push_back (name + " register");
		// The function is named after its extension, so the order of the names on hostApp shows
		// the order of registration.
		hostApp->AddItem (name,
						  KR::MakeRef<WB::Function> (name, [] (KR::Ref<WB::Base>) { return KR::Ref<WB::Base> (); }));
	}
	void SetMessageSender (const WebAppMessageSender&) override { log.push_back (name + " sender"); }

private:
	std::string name;
	std::vector<std::string>& log;
};

// Keeps the empty default SetMessageSender.
class SilentExtension final : public IHostAppExtension {
public:
	void RegisterFunctions (KR::Ref<WB::Object> hostApp) override
	{
		hostApp->AddItem ("ping", KR::MakeRef<WB::Function> ("ping", [] (KR::Ref<WB::Base>) -> KR::Ref<WB::Base> {
							  return KR::MakeRef<WB::Value> ("pong");
						  }));
	}
};

TEST (WebAppHostAppExtensionSet, SendersFirstThenFunctionsThenDeletionAllInOrder)
{
	// Declared outside the block below, because the last entries are written when the page is
	// destroyed at the end of that block.
	std::vector<std::string> log;
	{
		std::vector<std::unique_ptr<IHostAppExtension>> extensions;
		for (const char* name : {"E1", "E2", "E3"})
			extensions.push_back (std::make_unique<LoggingTestExtension> (name, log));
		ExtensionPage page (std::move (extensions));
		EXPECT_EQ (page.Engine ().FunctionNames (), (std::vector<KR::UniString> {"E1", "E2", "E3"}));
		EXPECT_EQ (page.Engine ().ScriptObject ("hostApp")->GetName (), "hostApp");
	}
	// All senders are set before the first registration, so an extension may count on its sender
	// when it registers. Deletion runs from first to last; a std::vector's own destructor promises
	// no such order, so keep this in mind when changing how the set owns its extensions.
	EXPECT_EQ (log, (std::vector<std::string> {"E1 sender", "E2 sender", "E3 sender", "E1 register", "E2 register",
											   "E3 register", "E1 deleted", "E2 deleted", "E3 deleted"}));
}

TEST (WebAppHostAppExtensionSet, AnExtensionWithTheDefaultSenderWorks)
{
	ExtensionPage page (std::make_unique<SilentExtension> ());
	WB::ScriptCallReply reply = page.CallFromPage ("ping");
	EXPECT_TRUE (reply.resolved);
	// The quotes belong to the reply, which is JSON text.
	EXPECT_EQ (reply.text, "\"pong\"");
}

TEST (WebAppMessage, PostsExactlyTheOnMessageCall)
{
	WK::HeadlessBrowser browser;
	// The message is placed in the call as it stands. Escaping is done earlier, when the values
	// are put into the message.
	PostWebAppMessage ("{ key: 'home', type: 'reinit', payload: '' }", WebAppMessageSender (browser));
	EXPECT_EQ (WK::Testing::EngineOf (browser).Scripts (),
			   std::vector<KR::UniString> {"onMessage ({ key: 'home', type: 'reinit', payload: '' });"});
}

TEST (WebAppMessage, EscapesEveryCharacterThatCouldEndTheLiteral)
{
	// The row with a backslash before a quote shows why the order of escaping counts: its two
	// characters must become four, a doubled backslash and an escaped quote. Escaping quotes first
	// and backslashes afterwards would leave the quote bare. The last row holds neighbours of
	// U+2028 and U+2029 that share their first two UTF-8 bytes, so only the third byte tells which
	// ones to escape.
	struct Case {
		const char* value;
		const char* escaped;
	} cases[] = {
		{"plain", "plain"},
		{"example@Villa d'Este", "example@Villa d\\'Este"},
		{"back\\slash", "back\\\\slash"},
		{"line\nfeed", "line\\nfeed"},
		{"carriage\rreturn", "carriage\\rreturn"},
		{"separators \u2028 \u2029", "separators \\u2028 \\u2029"},
		{"\\'", "\\\\\\'"},
		{"caf\u00e9 \u2027 \u202a\u202c", "caf\u00e9 \u2027 \u202a\u202c"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.value);
		EXPECT_EQ (EscapeForScriptString (c.value), c.escaped);
	}
	// The key is escaped inside its quotes, and the payload is quoted text even when it is a
	// number.
	EXPECT_EQ (MakeWebAppMessage ("example@It's", "updateProgress", "42"),
			   "{ key: 'example@It\\'s', type: 'updateProgress', payload: '42' }");
}

// The seven extensions with recording services, as the entries make them.
struct AllExtensions {
	RecordingNavigator navigator;
	RecordingProjectOperations projectOperations;
	RecordingRecentProjectManager recentProjectManager;
	RecordingOpeningStrategy openingStrategy;
	RecordingSampleProjectManager sampleProjectManager;
	RecordingLogWriter logWriter;
	RecordingProductDescriptor productDescriptor;

	// The order of these calls decides the order of the names on hostApp, which the expected table
	// below spells out.
	std::vector<std::unique_ptr<IHostAppExtension>> Make ()
	{
		std::vector<std::unique_ptr<IHostAppExtension>> extensions;
		extensions.push_back (std::make_unique<GeneralExtension> (navigator));
		extensions.push_back (std::make_unique<ProjectOperationsExtension> (projectOperations));
		extensions.push_back (std::make_unique<RecentProjectOperationsExtension> (
			recentProjectManager, openingStrategy, "{ key: 'home', type: 'reinit', payload: '' }"));
		extensions.push_back (std::make_unique<SampleProjectOperationsExtension> (sampleProjectManager));
		extensions.push_back (std::make_unique<LoggingExtension> (logWriter));
		extensions.push_back (std::make_unique<ProductExtension> (productDescriptor));
		extensions.push_back (std::make_unique<NewsProviderExtension> ());
		return extensions;
	}
};

TEST (WebAppHostAppExtensions, PublishTheirTablesInOrderWithDistinctNames)
{
	// Declared before the page, so the services are destroyed after the extensions that were given
	// them.
	AllExtensions services;
	ExtensionPage page (services.Make ());
	// The page's script calls these names, so a changed name breaks it. The table follows the
	// order in Make: the first seven names come from GeneralExtension, and a new function has to
	// be entered at its extension's place.
	const std::vector<KR::UniString> expected = {
		"openInBrowser",
		"getPlanoraVersionInfo",
		"getCMSHostUrl",
		"getLocalization",
		"navigate",
		"isPresentationMode",
		"announce",
		"newProject",
		"openProject",
		"openSyncoraProject",
		"openExistingProject",
		"getRecentProjects",
		"removeRecent",
		"getSettings",
		"setSettings",
		"getExampleProjects",
		"removeSample",
		"downloadFile",
		"cancelDownloadFile",
		"openExampleProject",
		"openOnlineCourse",
		"discoverMoreOnlineCourses",
		"discoverMoreSampleProjects",
		"logProjectAction",
		"logSampleProjectDownload",
		"logOpenOnlineCourse",
		"logOpenNews",
		"logDiscoverMoreOnlineCourses",
		"logDiscoverMoreSampleProjects",
		"isSidePanelVisible",
		"isAccordionVisible",
		"isNewProjectButtonVisible",
		"isOpenProjectButtonVisible",
		"openNews",
	};
	std::vector<KR::UniString> names = page.Engine ().FunctionNames ();
	EXPECT_EQ (names, expected);
	// A set drops duplicates, so equal sizes mean that no name occurs twice and no extension hides
	// another's function.
	EXPECT_EQ (std::set<KR::UniString> (names.begin (), names.end ()).size (), names.size ());
}

TEST (WebAppHostAppExtensions, RefuseAnEmptyHostAppObject)
{
	AllExtensions services;
	// The temporary vector lives until the loop ends, so the extensions stay valid throughout.
	for (std::unique_ptr<IHostAppExtension>& extension : services.Make ()) {
		try {
			// The empty braces make a null reference to the object.
			extension->RegisterFunctions ({});
			// Reached only when nothing was thrown. An exception of another type is not caught
			// here and fails the test as well.
			ADD_FAILURE () << "registered into nothing";
		} catch (const KR::NullReferenceException& error) {
			EXPECT_STREQ (error.what (), "Null reference.");
		}
	}
}

}
