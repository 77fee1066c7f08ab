/*
 * Turns the page's project commands into calls on the host's IProjectOperations. Three of the four
 * handlers ignore their argument and just start a command; OpenExistingProject first converts an
 * array of page objects into ProjectFile entries. The handlers return an empty reference, so the
 * page does not learn the outcome from the result.
 */
#include "WebApp/ProjectOperationsExtension.hpp"

#include "FL/Location.hpp"
#include "Model/IProjectOperations.hpp"
#include "Model/ProjectFile.hpp"
#include "WB/Array.hpp"
#include "WB/Object.hpp"
#include "WB/Value.hpp"
#include "WebApp/HostAppFunction.hpp"

#include <vector>

namespace HS {

ProjectOperationsExtension::ProjectOperationsExtension (IProjectOperations& projectOperations) :
	projectOperations (projectOperations)
{
}

void ProjectOperationsExtension::RegisterFunctions (KR::Ref<WB::Object> hostApp)
{
	static constexpr HostAppFunction<ProjectOperationsExtension> functions[] = {
		{HostFunctions::ProjectOperations::newProject, &ProjectOperationsExtension::NewProject},
		{HostFunctions::ProjectOperations::openProject, &ProjectOperationsExtension::OpenProject},
		{HostFunctions::ProjectOperations::openSyncoraProject, &ProjectOperationsExtension::OpenSyncoraProject},
		{HostFunctions::ProjectOperations::openExistingProject, &ProjectOperationsExtension::OpenExistingProject},
	};
	AddHostAppFunctions (hostApp, *this, functions);
}

KR::Ref<WB::Base> ProjectOperationsExtension::NewProject (KR::Ref<WB::Base>) const
{
	projectOperations.NewProject ();
	return {};
}

KR::Ref<WB::Base> ProjectOperationsExtension::OpenProject (KR::Ref<WB::Base>) const
{
	// The page's openProject names no file, so it starts the host's browse command; known files go
	// through OpenExistingProject.
	projectOperations.BrowseProject ();
	return {};
}

KR::Ref<WB::Base> ProjectOperationsExtension::OpenSyncoraProject (KR::Ref<WB::Base>) const
{
	projectOperations.JoinSyncoraProject ();
	return {};
}

KR::Ref<WB::Base> ProjectOperationsExtension::OpenExistingProject (KR::Ref<WB::Base> projects) const
{
	// Every element is read before the host hears of any, so a bad element opens nothing.
	std::vector<ProjectFile> files;
	for (const KR::Ref<WB::Base>& project : WB::As<WB::Array> (projects).GetItemArray ()) {
		const auto& properties = WB::As<WB::Object> (project).GetItemTable ();
		// Only the integer 1 marks a recovery file; 0 or 2 makes it an ordinary project.
		bool isRecovery = WB::As<WB::Value> (properties["isRecovery"]).GetInteger () == 1;
		FL::Location path (WB::As<WB::Value> (properties["path"]).GetString ());
		files.emplace_back (isRecovery, path);
	}
	// The host gets all files in one call, in the page's order; an empty array is passed on as an
	// empty list.
	projectOperations.OpenExistingProjects (files);
	return {};
}

}
