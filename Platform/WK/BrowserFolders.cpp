/*
 * Keeps one process-wide folder grant: the installed function decides about a folder, every folder
 * is allowed while none is installed, and installing one returns its predecessor.
 */
#include "WK/BrowserFolders.hpp"

#include <utility>

namespace WK {

namespace {

BrowserFolderGrant& CurrentGrant ()
{
	static BrowserFolderGrant grant;
	return grant;
}

}

bool AllowBrowserReading (const std::filesystem::path& folder)
{
	return CurrentGrant () ? CurrentGrant () (folder) : true;
}

BrowserFolderGrant SetBrowserFolderGrant (BrowserFolderGrant grant)
{
	BrowserFolderGrant previous = std::move (CurrentGrant ());
	CurrentGrant () = std::move (grant);
	return previous;
}

}
