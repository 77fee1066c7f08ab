#include "Services/SpecFolderGetter.hpp"

#include <sys/stat.h>

namespace Host {

SpecFolderGetter::SpecFolderGetter (const std::filesystem::path& cacheFolder) : folder (cacheFolder)
{
}

FL::Location SpecFolderGetter::GetSpecFolder () const
{
	std::error_code error;
	std::filesystem::create_directories (folder, error);
	// The module writes its page there; nobody else needs to read it.
	::chmod (folder.c_str (), 0700);
	return FL::Location (folder);
}

}
