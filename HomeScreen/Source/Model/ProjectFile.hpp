#pragma once

#include "FL/Location.hpp"
#include "HomeScreenExport.hpp"

namespace HS {

// A project file the web page asks to open, with its recovery flag.
class HS_EXPORT ProjectFile final {
public:
	ProjectFile (bool isRecovery, const FL::Location& path);
	ProjectFile (const ProjectFile&);
	ProjectFile (ProjectFile&&) noexcept;
	ProjectFile& operator= (const ProjectFile&);
	ProjectFile& operator= (ProjectFile&&) noexcept;
	~ProjectFile ();

	bool IsRecovery () const { return isRecovery; }
	const FL::Location& Path () const { return path; }

private:
	bool isRecovery;
	FL::Location path;
};

}
