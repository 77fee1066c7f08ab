#pragma once

#include "FL/Location.hpp"
#include "HomeScreenExport.hpp"

namespace HS {

// Names the host folder in which the module may write its files.
class HS_EXPORT ISpecFolderGetter {
public:
	ISpecFolderGetter () = default;
	ISpecFolderGetter (const ISpecFolderGetter&) = default;
	ISpecFolderGetter& operator= (const ISpecFolderGetter&) = default;
	virtual ~ISpecFolderGetter ();

	virtual FL::Location GetSpecFolder () const = 0;
};

}
