// The module's entry: registers its embedded resources when the library is loaded and
// releases them when it is unloaded (a load-time object stands in for the system's attach).
#include "ModuleResources.hpp"

#include "EmbeddedResources.hpp"
#include "LD/Resources.hpp"

namespace {

struct ModuleEntry {
	long long handle = LDInitModuleImageCache (&HS::EmbeddedResourceImage);

	~ModuleEntry ()
	{
		if (handle > 0)
			LDRemoveModuleImageCache (handle);
	}
};

ModuleEntry& Entry ()
{
	static ModuleEntry entry;
	return entry;
}

// Registers at load time, not on first use, as the system's attach would.
const long long registeredAtLoad = Entry ().handle;

}

namespace HS {

long long LibResModule ()
{
	return Entry ().handle;
}

WK::Icon ModuleIcon (int iconId)
{
	return WK::Icon (LibResModule (), iconId);
}

KR::UniString ModuleString (int listId, int index)
{
	return LDGetIndString (listId, index, LibResModule (), 0);
}

}
