#pragma once

#include "Model/IProjectOperations.hpp"
#include "Model/ProjectFile.hpp"
#include "Support/Fakes/Journal.hpp"

#include <string>
#include <vector>

namespace HS::Testing {

// Records the operations called and the files asked for; with a journal it notes each call and
// its destruction there too.
class RecordingProjectOperations final : public IProjectOperations {
public:
	RecordingProjectOperations () = default;
	explicit RecordingProjectOperations (Journal& journal) : journal (&journal) {}
	~RecordingProjectOperations () override { Note (journal, "~ProjectOperations"); }

	void NewProject () override { Called ("NewProject"); }
	void BrowseProject () override { Called ("BrowseProject"); }
	void JoinSyncoraProject () override { Called ("JoinSyncoraProject"); }
	void OpenExistingProjects (const std::vector<ProjectFile>& files) override
	{
		Called ("OpenExistingProjects");
		opened.push_back (files);
	}

	std::vector<std::string> calls;
	std::vector<std::vector<ProjectFile>> opened;

private:
	void Called (const char* name)
	{
		calls.emplace_back (name);
		Note (journal, name);
	}

	Journal* journal = nullptr;
};

}
