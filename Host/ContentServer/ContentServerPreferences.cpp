/*
 * Stores the local server's address in the preferences unless they name a server that did not come
 * from an earlier run, and remembers it for the next run.
 */
#include "ContentServer/ContentServerPreferences.hpp"

#include "KR/Pref/FixPathSession.hpp"

namespace Host {

namespace {

constexpr const char* section = "Onboarding";
constexpr long customServerType = 4;

}

bool PointPreferencesAtContentServer (const std::string& address)
{
	if (address.empty ())
		return false;
	KRPref::FixPathSession session (section, true);
	using KRPref::WriteBackMode;
	long type = 0;
	bool typeStored = session.GetLongValue ("ServerType", type, 0, WriteBackMode::NoWriteBack) == KRPref::NoError;
	KR::UniString custom;
	session.GetStringValue ("CustomServer", custom, "", WriteBackMode::NoWriteBack);
	KR::UniString ours;
	session.GetStringValue ("LocalContentServer", ours, "", WriteBackMode::NoWriteBack);

	// If the last run stored port 4000 under both keys, they agree and port 5000 may replace it; a
	// custom server edited since then differs and stays.
	bool earlierLocal = typeStored && type == customServerType && !ours.IsEmpty () && custom == ours;
	if (typeStored && !earlierLocal)
		return type == customServerType && custom == KR::UniString (address);

	KR::UniString text (address);
	return session.SetLongValue ("ServerType", customServerType) == KRPref::NoError &&
		   session.SetStringValue ("CustomServer", text) == KRPref::NoError &&
		   session.SetStringValue ("LocalContentServer", text) == KRPref::NoError;
}

}
