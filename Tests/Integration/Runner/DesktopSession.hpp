#pragma once

#include "Runner/VirtualDisplay.hpp"

#include <filesystem>
#include <memory>

namespace WK::Gtk {
class DesktopBackend;
}

namespace HS::Integration {

// Everything a real-engine run needs once per process: a display (its own Xvfb unless one is given
// and `ownDisplay` is false), GTK, a scratch folder with the host's spec folder and the web data,
// the preferences file, and the desktop backend installed.
class DesktopSession final {
public:
	explicit DesktopSession (bool ownDisplay = true);
	DesktopSession (const DesktopSession&) = delete;
	DesktopSession& operator= (const DesktopSession&) = delete;
	~DesktopSession ();

	WK::Gtk::DesktopBackend& GetBackend () const { return *backend; }
	const std::filesystem::path& GetRoot () const { return root; }
	// The host's spec folder; the pages write their working document below it.
	std::filesystem::path GetSpecFolder () const { return root / "spec"; }
	// A folder for documents of the tests' own that the web process may read.
	std::filesystem::path GetDocumentFolder () const { return root / "documents"; }

private:
	std::unique_ptr<VirtualDisplay> display;
	std::filesystem::path root;
	std::unique_ptr<WK::Gtk::DesktopBackend> backend;
};

}
