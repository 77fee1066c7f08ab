#pragma once

#include <webkit2/webkit2.h>

namespace WK::Gtk {

// Serves the picture scheme on a web context from the shared picture allow list: the allowed
// file's bytes with its MIME type, read by the engine in chunks off the main thread, or 404.
// Registered as a secure, CORS-enabled scheme, so that the file document's images load it.
void RegisterPictureScheme (WebKitWebContext* context);

}
