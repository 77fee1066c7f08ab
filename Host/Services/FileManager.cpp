#include "Services/FileManager.hpp"

#include "KR/Assert.hpp"

#include <memory>
#include <string>
#include <utility>

namespace Host {

namespace {

struct Request {
	std::filesystem::path file;
	std::function<void (bool)> done;
};

std::string FileUri (const std::filesystem::path& path)
{
	gchar* uri = g_filename_to_uri (path.c_str (), nullptr, nullptr);
	std::string text = uri != nullptr ? uri : "";
	g_free (uri);
	return text;
}

void OpenFolder (const std::filesystem::path& file)
{
	std::string uri = FileUri (file.parent_path ());
	GError* error = nullptr;
	if (uri.empty () || !g_app_info_launch_default_for_uri (uri.c_str (), nullptr, &error)) {
		if (error != nullptr)
			KR_WARNING ("the folder of \"%T\" could not be opened: %T", file.string (), error->message);
		else
			KR_WARNING ("the folder of \"%T\" could not be opened", file.string ());
	}
	g_clear_error (&error);
}

void Replied (GObject* source, GAsyncResult* result, gpointer data)
{
	std::unique_ptr<Request> request (static_cast<Request*> (data));
	GError* error = nullptr;
	GVariant* reply = g_dbus_connection_call_finish (G_DBUS_CONNECTION (source), result, &error);
	bool shown = reply != nullptr;
	if (reply != nullptr)
		g_variant_unref (reply);
	g_clear_error (&error);
	if (!shown)
		OpenFolder (request->file);
	if (request->done)
		request->done (shown);
}

}

void ShowInFileManager (const std::filesystem::path& file, std::function<void (bool)> done)
{
	auto request = std::make_unique<Request> (Request {file, std::move (done)});
	GError* error = nullptr;
	GDBusConnection* bus = g_bus_get_sync (G_BUS_TYPE_SESSION, nullptr, &error);
	std::string uri = FileUri (file);
	if (bus == nullptr || uri.empty ()) {
		g_clear_error (&error);
		OpenFolder (file);
		if (request->done)
			request->done (false);
		return;
	}
	const gchar* uris[] = {uri.c_str (), nullptr};
	// Without a running file manager the bus would try to start one; a short time-out keeps the
	// fallback quick.
	g_dbus_connection_call (bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
							"org.freedesktop.FileManager1", "ShowItems", g_variant_new ("(^ass)", uris, ""), nullptr,
							G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, Replied, request.release ());
	g_object_unref (bus);
}

}
