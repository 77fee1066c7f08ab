#include "KR/GLibHandles.hpp"
#include "KR/SignalConnection.hpp"

#include <gtest/gtest.h>

#include <gio/gio.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Watches one GObject: whether it is still there, and how many references it has.
class Watched final {
public:
	explicit Watched (GObject* object) : object (object) { g_object_add_weak_pointer (object, &pointer); }
	~Watched ()
	{
		if (pointer != nullptr)
			g_object_remove_weak_pointer (object, &pointer);
	}
	Watched (const Watched&) = delete;
	Watched& operator= (const Watched&) = delete;

	bool Alive () const { return pointer != nullptr; }
	guint References () const { return Alive () ? G_OBJECT (pointer)->ref_count : 0; }

private:
	GObject* object;
	gpointer pointer = object;
};

GObject* NewObject (bool floating)
{
	return G_OBJECT (g_object_new (floating ? G_TYPE_INITIALLY_UNOWNED : G_TYPE_OBJECT, nullptr));
}

struct OwnershipCase {
	const char* name;
	bool floating;
	bool adopt;
	guint referencesHeld;  // while the handle holds the object
	bool aliveAfterHandle; // once the handle is gone: only the caller's own reference is left
};

TEST (GLibHandles, AdoptTakesOverTheCallersReferenceAndTakeAddsOne)
{
	const OwnershipCase cases[] = {
		{"adopting a new reference", false, true, 1, false},
		{"taking a borrowed object", false, false, 2, true},
		// Widgets and the like start with a floating reference: the handle sinks it either way
		// and does not add one on top, or the object would never be freed.
		{"adopting a floating object", true, true, 1, false},
		{"taking a floating object", true, false, 1, false},
	};
	for (const OwnershipCase& test : cases) {
		GObject* object = NewObject (test.floating);
		Watched watched (object);
		{
			auto handle =
				test.adopt ? KR::GObjectHandle<GObject>::Adopt (object) : KR::GObjectHandle<GObject>::Take (object);
			EXPECT_EQ (handle.Get (), object) << test.name;
			EXPECT_EQ (watched.References (), test.referencesHeld) << test.name;
			EXPECT_FALSE (g_object_is_floating (object)) << test.name;
		}
		EXPECT_EQ (watched.Alive (), test.aliveAfterHandle) << test.name;
		if (watched.Alive ())
			g_object_unref (object);
		EXPECT_FALSE (watched.Alive ()) << test.name;
	}
}

TEST (GLibHandles, CopiesShareTheObjectAndMovesHandItOn)
{
	GObject* first = NewObject (false);
	GObject* second = NewObject (false);
	Watched watchedFirst (first);
	Watched watchedSecond (second);
	{
		auto handle = KR::GObjectHandle<GObject>::Adopt (first);
		KR::GObjectHandle<GObject> copy = handle;
		EXPECT_EQ (watchedFirst.References (), 2u);

		KR::GObjectHandle<GObject> moved = std::move (copy);
		EXPECT_FALSE (copy); // NOLINT(bugprone-use-after-move): the moved-from state is checked
		EXPECT_EQ (watchedFirst.References (), 2u);

		KR::GObjectHandle<GObject>& same = moved;
		moved = same;
		EXPECT_EQ (moved.Get (), first);
		EXPECT_EQ (watchedFirst.References (), 2u);

		// Assigning over a handle lets its old object go.
		auto other = KR::GObjectHandle<GObject>::Adopt (second);
		other = handle;
		EXPECT_FALSE (watchedSecond.Alive ());
		EXPECT_EQ (watchedFirst.References (), 3u);

		moved.Reset ();
		EXPECT_FALSE (moved);
		EXPECT_EQ (watchedFirst.References (), 2u);
	}
	EXPECT_FALSE (watchedFirst.Alive ());
}

TEST (GLibHandles, ReleaseHandsTheReferenceToTheCaller)
{
	GObject* object = NewObject (false);
	Watched watched (object);
	GObject* released = nullptr;
	{
		auto handle = KR::GObjectHandle<GObject>::Adopt (object);
		released = handle.Release ();
		EXPECT_FALSE (handle);
	}
	EXPECT_EQ (released, object);
	EXPECT_EQ (watched.References (), 1u);
	g_object_unref (released);
	EXPECT_FALSE (watched.Alive ());
}

int first = 1;
int second = 2;
std::vector<int*> freed;

void RecordFree (int* value)
{
	freed.push_back (value);
}

using Recorded = KR::GLibHandle<int, RecordFree>;

struct ValueCase {
	const char* name;
	std::function<void ()> run;
	std::vector<int*> freed; // in order, once the handles are gone
};

TEST (GLibHandles, AValueIsFreedExactlyOnceWhateverHappensToItsHandle)
{
	const ValueCase cases[] = {
		{"a handle that goes", [] { Recorded handle (&first); }, {&first}},
		{"a moved handle",
		 [] {
			 Recorded handle (&first);
			 Recorded moved (std::move (handle));
			 EXPECT_FALSE (handle); // NOLINT(bugprone-use-after-move): the moved-from state is checked
		 },
		 {&first}},
		{"a handle moved onto another",
		 [] {
			 Recorded handle (&first);
			 Recorded target (&second);
			 target = std::move (handle);
			 EXPECT_EQ (freed, std::vector<int*> {&second});
		 },
		 {&second, &first}},
		{"a handle moved onto itself",
		 [] {
			 Recorded handle (&first);
			 Recorded& same = handle;
			 handle = std::move (same);
			 EXPECT_EQ (handle.Get (), &first);
		 },
		 {&first}},
		{"a handle reset to another value",
		 [] {
			 Recorded handle (&first);
			 handle.Reset (&second);
		 },
		 {&first, &second}},
		{"a released handle",
		 [] {
			 Recorded handle (&first);
			 EXPECT_EQ (handle.Release (), &first);
		 },
		 {}},
		// A function that writes its result through the pointer would otherwise overwrite (and
		// leak) what the handle held, the way a second GError set over a first one is lost.
		{"a handle used again as an out parameter",
		 [] {
			 Recorded handle (&first);
			 int** out = handle.Out ();
			 EXPECT_EQ (*out, nullptr);
			 *out = &second;
			 EXPECT_EQ (handle.Get (), &second);
		 },
		 {&first, &second}},
	};
	for (const ValueCase& test : cases) {
		freed.clear ();
		test.run ();
		EXPECT_EQ (freed, test.freed) << test.name;
	}
}

TEST (GLibHandles, OneErrorHandleTakesTheErrorOfEachFailedCall)
{
	// GLib keeps the first error when a call is handed an error that is already set.
	const std::pair<const char*, GFileError> failures[] = {
		{"/nonexistent/file", G_FILE_ERROR_NOENT},
		{"/", G_FILE_ERROR_ISDIR},
	};
	KR::GErrorHandle error;
	KR::GCharHandle contents;
	for (const auto& [path, code] : failures) {
		EXPECT_FALSE (g_file_get_contents (path, contents.Out (), nullptr, error.Out ())) << path;
		ASSERT_TRUE (error) << path;
		EXPECT_TRUE (g_error_matches (error.Get (), G_FILE_ERROR, code)) << path << ": " << error->message;
	}
}

void CountEmission (GCancellable*, gpointer count)
{
	++*static_cast<int*> (count);
}

// Cancels the cancellable (once more): one "cancelled" emission for each handler connected.
void Emit (GCancellable* cancellable)
{
	g_cancellable_reset (cancellable);
	g_cancellable_cancel (cancellable);
}

TEST (GLibHandles, ASignalConnectionDisconnectsWhenItGoesAndMovesWithoutLosingTheHandler)
{
	auto cancellable = KR::GObjectHandle<GCancellable>::Adopt (g_cancellable_new ());
	int count = 0;
	{
		KR::SignalConnection connection (cancellable.Get (), "cancelled", G_CALLBACK (CountEmission), &count);
		Emit (cancellable.Get ());
		EXPECT_EQ (count, 1);

		KR::SignalConnection moved (std::move (connection));
		connection.Disconnect (); // NOLINT(bugprone-use-after-move): the moved-from one must not cut the handler
		Emit (cancellable.Get ());
		EXPECT_EQ (count, 2);

		int otherCount = 0;
		KR::SignalConnection other (cancellable.Get (), "cancelled", G_CALLBACK (CountEmission), &otherCount);
		other = std::move (moved);
		Emit (cancellable.Get ());
		EXPECT_EQ (count, 3);
		EXPECT_EQ (otherCount, 0);
	}
	Emit (cancellable.Get ());
	EXPECT_EQ (count, 3);
}

TEST (GLibHandles, ASignalConnectionOutlivesItsInstance)
{
	int count = 0;
	GCancellable* cancellable = g_cancellable_new ();
	Watched watched (G_OBJECT (cancellable));
	KR::SignalConnection connection (cancellable, "cancelled", G_CALLBACK (CountEmission), &count);
	EXPECT_EQ (watched.References (), 1u);
	g_object_unref (cancellable);
	EXPECT_FALSE (watched.Alive ());
	connection.Disconnect ();
	KR::SignalConnection moved (std::move (connection));
	EXPECT_EQ (count, 0);
}

}
