#pragma once

#include "Model/EntryId.hpp"

namespace HS {

// What a module entry shows and logs: its identifier, its icons, the string list of its
// caption (index 1) and header title (index 2), and its fixed usage key.
struct EntryPresentation {
	const EntryId& id;
	int icon;
	int selectedIcon;
	int headerIcon;
	int textList;
	const char* usageId;
};

}
