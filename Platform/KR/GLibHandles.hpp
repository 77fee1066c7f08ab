#pragma once

#include <glib-object.h>

#include <utility>

namespace KR {

// Owns one reference to a GObject. Adopt takes over a reference the caller already owns (transfer
// full; a floating one is sunk); Take adds a reference of its own (transfer none; a floating
// reference is claimed instead). Copies add a reference each.
template <class T> class GObjectHandle final {
public:
	GObjectHandle () = default;
	static GObjectHandle Adopt (T* object)
	{
		GObjectHandle handle;
		if (object != nullptr && g_object_is_floating (object))
			g_object_ref_sink (object);
		handle.object = object;
		return handle;
	}
	static GObjectHandle Take (T* object)
	{
		GObjectHandle handle;
		handle.object = object != nullptr ? static_cast<T*> (g_object_ref_sink (object)) : nullptr;
		return handle;
	}

	GObjectHandle (const GObjectHandle& other) : object (other.object)
	{
		if (object != nullptr)
			g_object_ref (object);
	}
	GObjectHandle (GObjectHandle&& other) noexcept : object (std::exchange (other.object, nullptr)) {}
	GObjectHandle& operator= (GObjectHandle other) noexcept
	{
		std::swap (object, other.object);
		return *this;
	}
	~GObjectHandle () { Reset (); }

	void Reset ()
	{
		if (T* old = std::exchange (object, nullptr))
			g_object_unref (old);
	}
	// Hands the reference to the caller, who unrefs it.
	[[nodiscard]] T* Release () { return std::exchange (object, nullptr); }

	T* Get () const { return object; }
	explicit operator bool () const { return object != nullptr; }

private:
	T* object = nullptr;
};

// Owns one GLib value that Free releases (a string, an error, a boxed or reference-counted
// value): what it is given is adopted, never referenced again. Move only.
template <class T, auto Free> class GLibHandle final {
public:
	GLibHandle () = default;
	explicit GLibHandle (T* owned) : value (owned) {}
	GLibHandle (const GLibHandle&) = delete;
	GLibHandle& operator= (const GLibHandle&) = delete;
	GLibHandle (GLibHandle&& other) noexcept : value (std::exchange (other.value, nullptr)) {}
	GLibHandle& operator= (GLibHandle&& other) noexcept
	{
		Reset (other.Release ());
		return *this;
	}
	~GLibHandle () { Reset (); }

	void Reset (T* owned = nullptr)
	{
		if (T* old = std::exchange (value, owned))
			Free (old);
	}
	[[nodiscard]] T* Release () { return std::exchange (value, nullptr); }
	// For a function that hands its result out through a pointer (GError**, gchar**): what was
	// held is freed first, so the function always writes into an empty handle.
	T** Out ()
	{
		Reset ();
		return &value;
	}

	T* Get () const { return value; }
	T* operator->() const { return value; }
	explicit operator bool () const { return value != nullptr; }

private:
	T* value = nullptr;
};

using GCharHandle = GLibHandle<gchar, g_free>;
using GErrorHandle = GLibHandle<GError, g_error_free>;
using GBytesHandle = GLibHandle<GBytes, g_bytes_unref>;
using GChecksumHandle = GLibHandle<GChecksum, g_checksum_free>;
using GKeyFileHandle = GLibHandle<GKeyFile, g_key_file_unref>;
using GDateTimeHandle = GLibHandle<GDateTime, g_date_time_unref>;
using GUriHandle = GLibHandle<GUri, g_uri_unref>;
using GVariantHandle = GLibHandle<GVariant, g_variant_unref>;
using GSourceHandle = GLibHandle<GSource, g_source_unref>;
using GMainLoopHandle = GLibHandle<GMainLoop, g_main_loop_unref>;

}
