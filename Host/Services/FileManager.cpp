/*
 * Shows a file in the desktop's file manager over D-Bus and falls back to opening its folder.
 * ShowInFileManager packs the file and callbacks into a Request that travels through the
 * asynchronous call as a raw pointer, and Replied takes it back. With no bus, no URI or an error
 * reply, OpenFolder probes the file in the background before LaunchFolder runs.
 */
#include "Services/FileManager.hpp"

#include "KR/Assert.hpp"
#include "KR/GLibHandles.hpp"
#include "Recent/AvailabilityChecker.hpp"

#include <memory>
#include <string>
#include <utility>

namespace Host {

namespace {

struct Request {
	std::filesystem::path file;
	std::function<void (bool)> done;
	std::function<void ()> notReachable;
};

// Gives the empty text when GLib cannot form a URI, for example from a relative path.
std::string FileUri (const std::filesystem::path& path)
{
	KR::GCharHandle uri (g_filename_to_uri (path.c_str (), nullptr, nullptr));
	return uri ? uri.Get () : "";
}

void LaunchFolder (const std::filesystem::path& file)
{
	std::string uri = FileUri (file.parent_path ());
	KR::GErrorHandle error;
	if (uri.empty () || !g_app_info_launch_default_for_uri (uri.c_str (), nullptr, error.Out ())) {
		if (error)
			KR_WARNING ("the folder of \"%T\" could not be opened: %T", file.string (), error->message);
		else
			KR_WARNING ("the folder of \"%T\" could not be opened", file.string ());
	}
}

// The default application looks at the folder on the main thread: only once the file answered.
void OpenFolder (const Request& request)
{
	// The lambda copies what it needs, because the request may be destroyed before the probe
	// answers.
	AvailabilityChecker::ProbeInBackground (
		request.file, [file = request.file, notReachable = request.notReachable] (const FileProbe& probe) {
			if (probe.state == FileProbe::State::Present)
				LaunchFolder (file);
			else {
				KR_WARNING ("the folder of \"%T\" is not reachable", file.string ());
				if (notReachable)
					notReachable ();
			}
		});
}

void Replied (GObject* source, GAsyncResult* result, gpointer data)
{
	// Takes back the ownership that ShowInFileManager released into the call, so the request is
	// freed on return.
	std::unique_ptr<Request> request (static_cast<Request*> (data));
	KR::GVariantHandle reply (g_dbus_connection_call_finish (G_DBUS_CONNECTION (source), result, nullptr));
	bool shown = static_cast<bool> (reply);
	if (!shown)
		OpenFolder (*request);
	if (request->done)
		request->done (shown);
}

}

void ShowInFileManager (const std::filesystem::path& file, std::function<void (bool)> done,
						std::function<void ()> notReachable)
{
	auto request = std::make_unique<Request> (Request {file, std::move (done), std::move (notReachable)});
	auto bus = KR::GObjectHandle<GDBusConnection>::Adopt (g_bus_get_sync (G_BUS_TYPE_SESSION, nullptr, nullptr));
	std::string uri = FileUri (file);
	if (!bus || uri.empty ()) {
		// No call is pending on this path, so `done` runs before the function returns.
		OpenFolder (*request);
		if (request->done)
			request->done (false);
		return;
	}
	const gchar* uris[] = {uri.c_str (), nullptr};
	// Without a running file manager the bus would try to start one; a short time-out keeps the
	// fallback quick.
	g_dbus_connection_call (bus.Get (), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
							"org.freedesktop.FileManager1", "ShowItems", g_variant_new ("(^ass)", uris, ""), nullptr,
							G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, Replied, request.release ());
}

}
