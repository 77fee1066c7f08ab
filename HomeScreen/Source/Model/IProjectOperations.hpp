#pragma once

#include "HomeScreenExport.hpp"
#include "Model/ProjectFile.hpp"

#include <vector>

namespace HS {

// The host's commands that open and create projects.
class HS_EXPORT IProjectOperations {
public:
	IProjectOperations () = default;
	IProjectOperations (const IProjectOperations&) = default;
	IProjectOperations& operator= (const IProjectOperations&) = default;
	virtual ~IProjectOperations ();

	virtual void NewProject () = 0;
	virtual void BrowseProject () = 0;
	virtual void JoinSyncoraProject () = 0;
	// Opens the files in vector order.
	virtual void OpenExistingProjects (const std::vector<ProjectFile>& files) = 0;
};

}
