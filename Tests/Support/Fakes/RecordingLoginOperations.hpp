#pragma once

#include "Model/ILoginOperations.hpp"
#include "Support/Fakes/Journal.hpp"

#include <memory>
#include <optional>

namespace HS::Testing {

// The host's login state is the `user` field: none while logged out. Login () signs in `loginAs`.
struct LoginState {
	std::optional<KR::UniString> user;
	std::optional<KR::UniString> loginAs;
	bool claimsLoggedInWithoutName = false;
};

// Answers from a login state, its own (logged out) or one the test holds, and notes the commands
// and its destruction in a journal where it has one.
class RecordingLoginOperations final : public ILoginOperations {
public:
	RecordingLoginOperations () : state (*ownState) {}
	RecordingLoginOperations (Journal& journal, LoginState& state) :
		ownState (nullptr), state (state), journal (&journal)
	{
	}
	~RecordingLoginOperations () override { Note (journal, "~LoginOperations"); }
	RecordingLoginOperations (const RecordingLoginOperations&) = delete;
	RecordingLoginOperations& operator= (const RecordingLoginOperations&) = delete;
	RecordingLoginOperations (RecordingLoginOperations&&) = delete;
	RecordingLoginOperations& operator= (RecordingLoginOperations&&) = delete;

	bool IsLoggedIn () const override { return state.user.has_value () || state.claimsLoggedInWithoutName; }
	void Login () override
	{
		Note (journal, "Login");
		state.user = state.loginAs;
	}
	void OnLoginMenuCommand2 () override { Note (journal, "OnLoginMenuCommand2"); }
	void OnLoginMenuCommand1 () override { Note (journal, "OnLoginMenuCommand1"); }
	std::optional<KR::UniString> GetUserName () const override { return state.user; }

private:
	std::unique_ptr<LoginState> ownState = std::make_unique<LoginState> ();
	LoginState& state;
	Journal* journal = nullptr;
};

}
