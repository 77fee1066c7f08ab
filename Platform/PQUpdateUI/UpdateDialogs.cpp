/*
 * Asks for confirmation through a replaceable dialog, passes the installation on to the update
 * manager and supplies the package type texts from its own string lists. InvokeInstallUpdateDialog
 * is the full path with the question and the clean-up after an abort, while
 * StartUpdateInstallation goes straight to the manager.
 */
#include "PQUpdateUI/UpdateDialogs.hpp"

#include "LD/Resources.hpp"
#include "PQUpdate/ErrorCodes.hpp"
#include "PQUpdate/PackageType.hpp"
#include "PQUpdate/UpdateCheckResult.hpp"
#include "PQUpdate/UpdateManager.hpp"

#include <iterator>
#include <string_view>
#include <utility>

namespace PQUpdateUI {

namespace {

bool DeclineInstallation (const PQUpdate::UpdateCheckResult&)
{
	return false;
}

// The library's own texts, one string list per language like every module's.
constexpr KR::Int32 PackageTypeStrings = 32100;
// The position is the key: GetPackageTypeString asks for 1 to 4, so each language needs the same
// four entries in the same order.
constexpr std::string_view EnglishStrings = R"({ "32100": ["Hotfix", "Update", "Update with libraries", "Package"] })";
constexpr std::string_view GermanStrings = R"({ "32100": ["Hotfix", "Update", "Update mit Bibliotheken", "Paket"] })";
const LD::EmbeddedResource Resources[] = {
	{LD::StringsType, 0, "en", reinterpret_cast<const unsigned char*> (EnglishStrings.data ()), EnglishStrings.size ()},
	{LD::StringsType, 0, "de", reinterpret_cast<const unsigned char*> (GermanStrings.data ()), GermanStrings.size ()},
};
const LD::ModuleImage Image {Resources, std::size (Resources)};

long long ResourceModule ()
{
	// Registered once, at the first text request, and kept for the rest of the process.
	static const long long handle = LDInitModuleImageCache (&Image);
	return handle;
}

InstallUpdateDialog& CurrentInstallDialog ()
{
	static InstallUpdateDialog dialog = &DeclineInstallation;
	return dialog;
}

}

KR::UniString GetPackageTypeString (const PQUpdate::UpdateCheckResult& result)
{
	switch (PQUpdate::GetPackageType (result)) {
		case PQUpdate::PackageType::Hotfix: return LDGetIndString (PackageTypeStrings, 1, ResourceModule ());
		case PQUpdate::PackageType::Update: return LDGetIndString (PackageTypeStrings, 2, ResourceModule ());
		case PQUpdate::PackageType::UpdateWithLibraries:
			return LDGetIndString (PackageTypeStrings, 3, ResourceModule ());
		// Unknown, like a value outside the enumeration, falls through to the fourth text,
		// "Package".
		case PQUpdate::PackageType::Unknown: break;
	}
	return LDGetIndString (PackageTypeStrings, 4, ResourceModule ());
}

KR::Int32 InvokeInstallUpdateDialog ()
{
	PQUpdate::UpdateManager& manager = PQUpdate::UpdateManager::GetInstance ();
	if (!manager.PQUpdateExists ())
		return PQUpdate::NotPossibleNowError;
	// The dialog receives the manager's own result, not a copy, so it should not keep the
	// reference after it returns.
	if (!CurrentInstallDialog () (*manager.GetLatestUpdateCheckResult ()))
		return PQUpdate::UserCancelledError;
	KR::Int32 result = StartUpdateInstallation (true, false);
	// StartUpdateInstallation leaves this step to its caller, so it is done here before the code
	// is returned.
	if (result == PQUpdate::InstallationAbortedError)
		manager.ResetHostAppView ();
	return result;
}

KR::Int32 StartUpdateInstallation (bool restartHostApp, bool quiet)
{
	return PQUpdate::UpdateManager::GetInstance ().InstallLatestUpdate (restartHostApp, quiet);
}

InstallUpdateDialog SetInstallUpdateDialog (InstallUpdateDialog dialog)
{
	InstallUpdateDialog previous = std::move (CurrentInstallDialog ());
	// An empty std::function would throw when called, so the declining default is stored in its
	// place and the dialog can be invoked without a test.
	CurrentInstallDialog () = dialog ? std::move (dialog) : InstallUpdateDialog (&DeclineInstallation);
	return previous;
}

}
