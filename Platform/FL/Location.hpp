#pragma once

#include "FL/Name.hpp"
#include "KR/UniString.hpp"

#include <filesystem>
#include <iosfwd>

namespace FL {

// A place in the file system: a folder, or a file in a folder.
class Location final {
public:
	Location () = default;
	// Throws KR::GeneralException for a text that holds a NUL character.
	explicit Location (const KR::UniString& pathText);
	explicit Location (const std::filesystem::path& path);
	// The item of that name inside the folder.
	Location (const Location& folder, const Name& name);

	// Appends one name: the location then names that item inside the former one.
	Location& AppendToLocal (const Name& name);

	// The platform's native path text.
	KR::UniString ToDisplayText () const;
	// The file URI of the location, percent-encoded ("file:///a%20b/c%23d.html"); empty for a
	// location that is not absolute.
	KR::UniString ToFileUri () const;
	const std::filesystem::path& GetPath () const { return path; }
	Name GetLastLocalName () const;
	bool IsEmpty () const { return path.empty (); }

	friend bool operator== (const Location&, const Location&) = default;

private:
	std::filesystem::path path;
};

std::ostream& operator<< (std::ostream& stream, const Location& location);

}
