#include "Services/ProductDescriptor.hpp"

#include "KR/Assert.hpp"

#include <glib.h>

namespace Host {

namespace {

constexpr const char* section = "Product";

bool ReadFlag (GKeyFile* file, const char* key, bool defaultValue)
{
	GError* error = nullptr;
	gboolean value = g_key_file_get_boolean (file, section, key, &error);
	if (error != nullptr) {
		if (!g_error_matches (error, G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_KEY_NOT_FOUND) &&
			!g_error_matches (error, G_KEY_FILE_ERROR, G_KEY_FILE_ERROR_GROUP_NOT_FOUND))
			KR_WARNING ("host configuration: %T", error->message);
		g_error_free (error);
		return defaultValue;
	}
	return value != FALSE;
}

}

ProductDescriptor::ProductDescriptor (const std::filesystem::path& configurationFile)
{
	GKeyFile* file = g_key_file_new ();
	GError* error = nullptr;
	if (g_key_file_load_from_file (file, configurationFile.c_str (), G_KEY_FILE_NONE, &error)) {
		newProjectButton = ReadFlag (file, "NewProjectButton", true);
		openProjectButton = ReadFlag (file, "OpenProjectButton", true);
		sidePanel = ReadFlag (file, "SidePanel", true);
		sampleProjectsAccordion = ReadFlag (file, "SampleProjectsAccordion", true);
	} else {
		if (!g_error_matches (error, G_FILE_ERROR, G_FILE_ERROR_NOENT))
			KR_WARNING ("host configuration \"%T\": %T", configurationFile.string (), error->message);
		g_clear_error (&error);
	}
	g_key_file_unref (file);
}

bool ProductDescriptor::IsAccordionVisible (Accordion accordion) const
{
	switch (accordion) {
		case Accordion::SampleProjects: return sampleProjectsAccordion;
	}
	return true;
}

}
