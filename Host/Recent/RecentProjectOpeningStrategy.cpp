/*
 * Stores two on/off choices as numbers in one preferences section, under keys picked by KeyOf.
 * GetOption and SetOption each open their own session on it, so no state is kept between calls,
 * and a failed write reaches the caller as an exception.
 */
#include "Recent/RecentProjectOpeningStrategy.hpp"

#include "KR/Assert.hpp"
#include "KR/Pref/FixPathSession.hpp"
#include "KR/Pref/PreferencesFile.hpp"

#include <stdexcept>
#include <string>

namespace Host {

namespace {

constexpr const char* section = "RecentProjects";

const char* KeyOf (HS::IRecentProjectOpeningStrategy::ProjectOpeningOption option)
{
	using Option = HS::IRecentProjectOpeningStrategy::ProjectOpeningOption;
	switch (option) {
		case Option::Legacy: return "OpenLegacy";
		case Option::Archive: return "OpenArchive";
	}
	// Reached only by a value outside the enumerators above; both callers turn it away before a
	// session opens.
	return nullptr;
}

}

bool RecentProjectOpeningStrategy::GetOption (ProjectOpeningOption option) const
{
	const char* key = KeyOf (option);
	if (!KR_PRECOND (key != nullptr))
		return false;
	KRPref::FixPathSession session (section, false);
	long value = 0;
	session.GetLongValue (key, value, 0, KRPref::WriteBackMode::NoWriteBack);
	// Any stored number but 0 reads as on, though SetOption writes just 1 or 0.
	return value != 0;
}

void RecentProjectOpeningStrategy::SetOption (ProjectOpeningOption option, bool enabled)
{
	const char* key = KeyOf (option);
	if (!KR_PRECOND (key != nullptr))
		return;
	KRPref::FixPathSession session (section, true);
	// The page's promise rejects with this: the user learns that the choice will not last.
	if (session.SetLongValue (key, enabled ? 1 : 0) != KRPref::NoError)
		throw std::runtime_error ("The option could not be saved in the preferences file \"" +
								  KRPref::GetPreferencesFile ().string () + "\".");
}

}
