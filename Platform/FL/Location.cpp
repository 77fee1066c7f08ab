#include "FL/Location.hpp"

#include "KR/Exceptions.hpp"

#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"

#include <glib.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace FL {

namespace {

// A name is one item: a separator in it, or "." or "..", would make the location leave its
// folder. Such a name is reported and made harmless instead.
std::string SingleComponent (const Name& name)
{
	std::string text = name.ToUniString ().ToUtf8 ();
	if (!KR_PRECOND (text.find ('/') == std::string::npos))
		std::replace (text.begin (), text.end (), '/', '_');
	if (!KR_PRECOND (text != "." && text != ".."))
		text = std::string (text.size (), '_');
	return text;
}

}

Location::Location (const KR::UniString& pathText) : path (pathText.ToUtf8 ())
{
	// The system would end the path at the NUL and reach another file than the one named.
	if (pathText.ToUtf8 ().find ('\0') != std::string::npos)
		throw KR::GeneralException ("A file path cannot hold a NUL character.");
}

Location::Location (const std::filesystem::path& path) : path (path)
{
}

Location::Location (const Location& folder, const Name& name) : path (folder.path / SingleComponent (name))
{
}

Location& Location::AppendToLocal (const Name& name)
{
	path /= SingleComponent (name);
	return *this;
}

KR::UniString Location::ToDisplayText () const
{
	return KR::UniString (path.native ());
}

KR::UniString Location::ToFileUri () const
{
	KR::GCharHandle uri (g_filename_to_uri (path.c_str (), nullptr, nullptr));
	return uri ? KR::UniString (uri.Get ()) : KR::UniString ();
}

Name Location::GetLastLocalName () const
{
	return Name (KR::UniString (path.filename ().native ()));
}

std::ostream& operator<< (std::ostream& stream, const Location& location)
{
	return stream << location.ToDisplayText ();
}

}
