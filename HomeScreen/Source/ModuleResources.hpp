#pragma once

namespace HS {

// The handle under which the module's resources were registered when the library was loaded.
long long LibResModule ();

}
