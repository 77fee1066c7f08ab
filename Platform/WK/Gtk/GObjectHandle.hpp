#pragma once

#include <glib-object.h>

#include <utility>

namespace WK::Gtk {

// Owns one reference to a GObject. Adopt takes over a reference the caller already owns (a
// floating one is sunk); Take adds a reference of its own. Copies add a reference each.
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

	T* Get () const { return object; }
	explicit operator bool () const { return object != nullptr; }

private:
	T* object = nullptr;
};

}
