#pragma once

#include "KR/Pref/PreferencesFile.hpp"
#include "Support/TemporaryFolder.hpp"

#include <filesystem>
#include <fstream>
#include <string>

namespace Testing {

// A preferences file of its own for one test, named as the host would name it; forgotten and
// removed with the object.
class PreferencesFolder final {
public:
	explicit PreferencesFolder (const std::string& name = "preferences") : folder (name)
	{
		KRPref::SetPreferencesFile (File ());
	}
	~PreferencesFolder () { KRPref::SetPreferencesFile ({}); }

	std::filesystem::path File () const { return folder.Path () / "preferences.ini"; }
	const std::filesystem::path& Path () const { return folder.Path (); }
	void Write (const std::string& content) const { std::ofstream (File ()) << content; }

private:
	TemporaryFolder folder;
};

}
