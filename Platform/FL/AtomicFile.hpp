#pragma once

#include "FL/Location.hpp"
#include "KR/ErrorStatus.hpp"

#include <string_view>

namespace FL {

// Replaces a file's content so that a reader, or a crash at any moment, sees either the old or
// the new content: the bytes go to a temporary file beside it, reach the disk, and the temporary
// file is renamed over the old one. A file that holds these bytes already is left alone; a
// missing folder is made. The message of a failure names the path.
KR::ErrorStatus WriteFileAtomically (const Location& file, std::string_view bytes);

// Removes the temporary files that a crash during WriteFileAtomically left beside the file; they
// never hold the current content. Only run it while no other writer may be replacing the file.
void RemoveStaleTemporaryFiles (const Location& file);

}
