#pragma once

namespace PQUpdateUI::Testing {

// Installs an installation dialog that declines, as the default does, and counts the requests
// from zero; SetInstallUpdateDialog ({}) puts the default back.
void Reset ();
// How often that dialog was asked for since Reset.
int InstallDialogRequests ();

}
