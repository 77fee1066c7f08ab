/*
 * Checks that showing a file reaches the desktop's file manager over D-Bus. FakeFileManager claims
 * the well-known name on the session bus and stores the URIs it receives, while the test calls
 * ShowInFileManager and compares them. Both sides live in one process and depend on the main loop,
 * so the test runs it twice: until the name is owned and until the callback has come.
 */
#include "Host/HostTestSupport.hpp"

#include "Services/FileManager.hpp"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using HostTesting::RunMainLoopUntil;
using HostTesting::TemporaryFolder;

constexpr const char* introspection = R"(<node>
  <interface name="org.freedesktop.FileManager1">
    <method name="ShowItems"><arg type="as" name="URIs" direction="in"/><arg type="s" name="StartupId" direction="in"/></method>
  </interface>
</node>)";

// A stand-in file manager on the session bus that records what it was asked to show.
class FakeFileManager final {
public:
	// The object is registered before the name is requested, so whoever sees the name can already
	// call the object. Without a bus the constructor stops early and the test's check on bus
	// fails.
	FakeFileManager ()
	{
		bus = KR::GObjectHandle<GDBusConnection>::Adopt (g_bus_get_sync (G_BUS_TYPE_SESSION, nullptr, nullptr));
		if (!bus)
			return;
		KR::GLibHandle<GDBusNodeInfo, g_dbus_node_info_unref> node (
			g_dbus_node_info_new_for_xml (introspection, nullptr));
		// The two empty handlers are for reading and writing properties, which the interface does
		// not declare.
		static const GDBusInterfaceVTable vtable {Called, nullptr, nullptr, {}};
		registration = g_dbus_connection_register_object (bus.Get (), "/org/freedesktop/FileManager1",
														  node->interfaces[0], &vtable, this, nullptr, nullptr);
		owner = g_bus_own_name_on_connection (bus.Get (), "org.freedesktop.FileManager1", G_BUS_NAME_OWNER_FLAGS_NONE,
											  Acquired, nullptr, this, nullptr);
	}
	~FakeFileManager ()
	{
		// Mirrors the early return in the constructor, after which there is nothing to release.
		if (!bus)
			return;
		g_bus_unown_name (owner);
		g_dbus_connection_unregister_object (bus.Get (), registration);
	}

	KR::GObjectHandle<GDBusConnection> bus;
	bool named = false;
	std::vector<std::string> uris;

private:
	// Called from the main loop some time after construction, which is why the test has to wait
	// for named.
	static void Acquired (GDBusConnection*, const gchar*, gpointer self)
	{
		static_cast<FakeFileManager*> (self)->named = true;
	}
	static void Called (GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
						GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self)
	{
		if (std::string (method) == "ShowItems") {
			KR::GLibHandle<GVariantIter, g_variant_iter_free> iter;
			const gchar* startup = nullptr;
			// The iterator belongs to the handle, but the "&s" strings point into parameters and
			// are valid only as long as it is, so each URI is copied into the vector.
			g_variant_get (parameters, "(as&s)", iter.Out (), &startup);
			const gchar* uri = nullptr;
			while (g_variant_iter_next (iter.Get (), "&s", &uri))
				static_cast<FakeFileManager*> (self)->uris.emplace_back (uri);
		}
		// A reply is sent for any method, since a caller would otherwise wait until its call timed
		// out.
		g_dbus_method_invocation_return_value (invocation, nullptr);
	}

	guint registration = 0;
	guint owner = 0;
};

// Run under `dbus-run-session` (CTest does): a private session bus, never the user's.
TEST (HostFileManager, ShowsTheFileSelectedThroughTheFileManagerOnTheSessionBus)
{
	if (std::getenv ("HOMESCREEN_PRIVATE_SESSION_BUS") == nullptr)
		GTEST_SKIP () << "needs a private session bus (dbus-run-session)";
	TemporaryFolder temporary;
	// The space and the "#" must be escaped, giving "Office%20Tower%20%232.planora"; a bare "#"
	// would start a fragment and cut the name short.
	std::filesystem::path file = temporary.path / "Office Tower #2.planora";
	FakeFileManager fileManager;
	ASSERT_TRUE (fileManager.bus);
	ASSERT_TRUE (RunMainLoopUntil ([&] { return fileManager.named; }, std::chrono::seconds (5)));

	// Empty means that the callback has not come yet, which a plain bool could not tell from an
	// answer of false.
	std::optional<bool> shown;
	Host::ShowInFileManager (file, [&] (bool byFileManager) { shown = byFileManager; });
	ASSERT_TRUE (RunMainLoopUntil ([&] { return shown.has_value (); }, std::chrono::seconds (10)));
	EXPECT_TRUE (*shown);
	KR::GCharHandle expected (g_filename_to_uri (file.c_str (), nullptr, nullptr));
	EXPECT_EQ (fileManager.uris, (std::vector<std::string> {expected.Get ()}));
}

}
