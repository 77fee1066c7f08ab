/*
 * Loads four visibility flags from a key file in the constructor and answers from the fields
 * afterwards, so later changes to the file have no effect on an existing object. The fields start
 * as true and keep that value when the file cannot be loaded.
 */
#include "Services/ProductDescriptor.hpp"

#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"

#include <glib.h>

namespace Host {

namespace {

constexpr const char* section = "Product";

bool ReadFlag (GKeyFile* file, const char* key, bool defaultValue)
{
	KR::GErrorHandle error;
	gboolean value = g_key_file_get_boolean (file, section, key, error.Out ());
	if (error) {
		// A missing key or group is a normal configuration and stays silent. Other errors, such as
		// the value "maybe" for a boolean, are logged before the default is used.
		if (!g_error_matches (error.Get (), G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_KEY_NOT_FOUND) &&
			!g_error_matches (error.Get (), G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_GROUP_NOT_FOUND))
			KR_WARNING ("host configuration: %T", error->message);
		return defaultValue;
	}
	return value != FALSE;
}

}

ProductDescriptor::ProductDescriptor (const std::filesystem::path& configurationFile)
{
	KR::GKeyFileHandle file (g_key_file_new ());
	KR::GErrorHandle error;
	if (g_key_file_load_from_file (file.Get (), configurationFile.c_str (), G_KEY_FILE_NONE, error.Out ())) {
		newProjectButton = ReadFlag (file.Get (), "NewProjectButton", true);
		openProjectButton = ReadFlag (file.Get (), "OpenProjectButton", true);
		sidePanel = ReadFlag (file.Get (), "SidePanel", true);
		sampleProjectsAccordion = ReadFlag (file.Get (), "SampleProjectsAccordion", true);
	} else if (!g_error_matches (error.Get (), G_FILE_ERROR, G_FILE_ERROR_NOENT)) {
		KR_WARNING ("host configuration \"%T\": %T", configurationFile.string (), error->message);
	}
}

bool ProductDescriptor::IsAccordionVisible (Accordion accordion) const
{
	switch (accordion) {
		case Accordion::SampleProjects: return sampleProjectsAccordion;
	}
	// An accordion without a case above is shown.
	return true;
}

}
