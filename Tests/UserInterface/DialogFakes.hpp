/*
 * Fakes for the model interfaces behind the home screen dialog, which note the calls and
 * destructions that tests look at in one Journal. As they all refer to the same journal, events of
 * different objects appear in one common order. The item fakes also have public fields through
 * which a test steers them or reads what they were given. The journal and the login state must
 * outlive the fakes, because some destructors still write to the journal.
 */
#pragma once

#include "KR/Guid.hpp"
#include "Model/IActionItem.hpp"
#include "Model/IContentItem.hpp"
#include "Model/IContentNavigator.hpp"
#include "Model/ILogWriter.hpp"
#include "Model/ILoginOperations.hpp"
#include "UserInterface/HomeScreenDialogDecorator.hpp"
#include "WK/TabPage.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HS::Testing {

// One line per observed call, in order, shared by the fakes of a test.
using Journal = std::vector<std::string>;

// Turns a small number into a fixed id, padded to twelve digits: 7 ends in 000000000007. The same
// number gives the same id again, so tests can name an item by its number, and items of one model
// need different numbers. The text has 38 characters and fits the buffer.
inline EntryId IdOf (int number)
{
	char text[64];
	std::snprintf (text, sizeof text, "{00000000-0000-0000-0000-%012d}", number);
	return EntryId (KR::Guid (text));
}

class RecordingLogWriter final : public ILogWriter {
public:
	explicit RecordingLogWriter (Journal& journal) : journal (journal) {}
	// Lets a test see when the log writer goes in relation to the pages and the login operations.
	~RecordingLogWriter () override { journal.push_back ("~LogWriter"); }

	void LogStartPage (const KR::UniString& id) override { journal.push_back ("LogStartPage " + id.ToUtf8 ()); }
	void LogPageSelected (const KR::UniString& id) override { journal.push_back ("LogPageSelected " + id.ToUtf8 ()); }
	void LogProjectAction (const KR::UniString& id) override { journal.push_back ("LogProjectAction " + id.ToUtf8 ()); }
	// The arguments are left out of the entry, so tests can see that the call came, but not with
	// what.
	void LogSampleProjectDownload (int, const KR::UniString&) override
	{
		journal.push_back ("LogSampleProjectDownload");
	}
	void LogOpenOnlineCourse (int, const KR::UniString&) override { journal.push_back ("LogOpenOnlineCourse"); }
	void LogOpenNews (int, const KR::UniString&, int) override { journal.push_back ("LogOpenNews"); }
	void LogDiscoverMoreSampleProjects () override { journal.push_back ("LogDiscoverMoreSampleProjects"); }
	void LogDiscoverMoreOnlineCourses () override { journal.push_back ("LogDiscoverMoreOnlineCourses"); }
	void LogOpenSupportCenter () override { journal.push_back ("LogOpenSupportCenter"); }
	void LogOpenCommunity () override { journal.push_back ("LogOpenCommunity"); }

private:
	Journal& journal;
};

// The host's login state is the `user` field: none while logged out. Login () signs in `loginAs`.
struct LoginState {
	std::optional<KR::UniString> user;
	std::optional<KR::UniString> loginAs;
	// Makes IsLoggedIn true while GetUserName still gives nothing, a mix that `user` alone cannot
	// express.
	bool claimsLoggedInWithoutName = false;
};

class RecordingLoginOperations final : public ILoginOperations {
public:
	RecordingLoginOperations (Journal& journal, LoginState& state) : journal (journal), state (state) {}
	~RecordingLoginOperations () override { journal.push_back ("~LoginOperations"); }

	bool IsLoggedIn () const override { return state.user.has_value () || state.claimsLoggedInWithoutName; }
	void Login () override
	{
		journal.push_back ("Login");
		// Taken over as it is: with loginAs empty, nobody is signed in after the call, as when a
		// login is given up.
		state.user = state.loginAs;
	}
	void OnLoginMenuCommand2 () override { journal.push_back ("OnLoginMenuCommand2"); }
	void OnLoginMenuCommand1 () override { journal.push_back ("OnLoginMenuCommand1"); }
	std::optional<KR::UniString> GetUserName () const override { return state.user; }

private:
	Journal& journal;
	LoginState& state;
};

// A page that notes its destruction.
class FakePage final : public WK::TabPage {
public:
	// The base is built on the tab control and tab item of the context, so the page sits exactly
	// where the caller asked for it.
	FakePage (const ContentCreationContext& context, std::string name, Journal& journal) :
		WK::TabPage (context.TabControl (), context.TabItem (), UI::HomeScreenDialogDecorator::GetLibResModule (),
					 30003, UI::HomeScreenDialogDecorator::GetLibResModule ()),
		name (std::move (name)), journal (journal)
	{
	}
	// Written before the base class part is taken down, so the entry marks the start of the page's
	// destruction.
	~FakePage () override { journal.push_back ("~Page " + name); }

private:
	std::string name;
	Journal& journal;
};

class FakeContentItem final : public IContentItem {
public:
	FakeContentItem (int number, std::string name, Journal& journal) :
		number (number), name (std::move (name)), journal (journal)
	{
	}

	EntryId Id () override { return IdOf (number); }
	// The icons of one item differ by an offset: item 3 has 3, 1003 when selected and 2003 in the
	// header, so a test can tell which one is shown. This holds for numbers below 1000.
	WK::Icon Icon () override { return WK::Icon (7, number); }
	WK::Icon SelectedIcon () override { return WK::Icon (7, 1000 + number); }
	KR::UniString Text () override { return name; }
	// Differs from Text on purpose: "Home" becomes "Home Page", so a log entry shows which of the
	// two was passed on.
	KR::UniString UsageId () override { return name + " Page"; }
	WK::Icon HeaderIcon () override { return WK::Icon (7, 2000 + number); }
	KR::UniString HeaderText () override { return name + " header"; }
	std::unique_ptr<WK::TabPage> CreateContent (const ContentCreationContext& context,
												IContentNavigator& contentNavigator, ILogWriter&) override
	{
		// Both are noted before the possible throw, so they can be read after a failed creation
		// too.
		createdOnTabItem = context.TabItem ();
		navigator = &contentNavigator;
		if (failCreation)
			throw std::runtime_error ("no page");
		return std::make_unique<FakePage> (context, name, journal);
	}
	void OnSelected () override { journal.push_back ("OnSelected " + name); }

	int number;
	std::string name;
	Journal& journal;
	short createdOnTabItem = 0;
	// Not owned, and replaced each time a page is created.
	IContentNavigator* navigator = nullptr;
	bool failCreation = false;
};

class FakeActionItem final : public IActionItem {
public:
	FakeActionItem (int number, std::string name, Journal& journal) :
		number (number), name (std::move (name)), journal (journal)
	{
	}

	EntryId Id () override { return IdOf (number); }
	WK::Icon Icon () override { return WK::Icon (7, number); }
	WK::Icon SelectedIcon () override { return WK::Icon (7, 1000 + number); }
	KR::UniString Text () override { return name; }
	// The same as Text here, unlike for the content item.
	KR::UniString UsageId () override { return name; }
	void Execute () override
	{
		// Noted before the callback runs, so that whatever the callback causes follows it in the
		// journal.
		journal.push_back ("Execute " + name);
		// Calling an empty std::function would throw, and most tests set none.
		if (onExecute)
			onExecute ();
	}

	int number;
	std::string name;
	Journal& journal;
	std::function<void ()> onExecute;
};

}
