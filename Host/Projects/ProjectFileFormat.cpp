/*
 * Builds the JSON header of a fresh project file and picks the type text for a project, keeping no
 * state.
 */
#include "Projects/ProjectFileFormat.hpp"

#include "FL/AtomicFile.hpp"

#include <nlohmann/json.hpp>

#include <ctime>

namespace Host {

KR::ErrorStatus WriteNewProjectFile (const std::filesystem::path& file, const KR::UniString& name,
									 const KR::UniString& kind)
{
	nlohmann::json header {{"format", "planora-demo-project"},
						   {"version", 1},
						   {"name", name.ToUtf8 ()},
						   {"kind", kind.ToUtf8 ()},
						   {"created", static_cast<long long> (std::time (nullptr))}};
	// The replace handler turns invalid UTF-8 in a name into U+FFFD; the default strict one would
	// throw.
	return FL::WriteFileAtomically (FL::Location (file),
									header.dump (1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n");
}

KR::UniString ProjectTypeText (bool isRecovery, bool isShared, bool isSample)
{
	// The first true flag wins: a shared recovery copy reads "Recovery copy".
	if (isRecovery)
		return "Recovery copy";
	if (isShared)
		return "Shared project";
	if (isSample)
		return "Sample project";
	return "Planora project";
}

}
