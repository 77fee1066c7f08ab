#pragma once

#include "KR/Exceptions.hpp"

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace KR {

// The reference-counting policy of KR::Ref: shared ownership, freed with the last reference.
struct Counter {};

// A reference-counted handle. Reaching through an empty one throws KR::NullReferenceException.
template <class T, class C = Counter> class Ref final {
public:
	Ref () = default;
	Ref (std::nullptr_t) {}
	// Takes ownership of an object made with new.
	explicit Ref (T* owned) : object (owned) {}

	template <class U>
	requires std::convertible_to<U*, T*> Ref (const Ref<U, C>& other) : object (other.object) {}
	template <class U>
	requires std::convertible_to<U*, T*> Ref (Ref<U, C>&& other)
	noexcept : object (std::move (other.object)) {}

	T* operator->() const { return &**this; }
	T& operator* () const
	{
		if (object == nullptr)
			throw NullReferenceException ();
		return *object;
	}

	// The object or nullptr; never throws.
	T* Get () const { return object.get (); }
	bool IsNull () const { return object == nullptr; }
	explicit operator bool () const { return object != nullptr; }
	void Clear () { object.reset (); }
	long GetRefCount () const { return object.use_count (); }

	template <class U> friend bool operator== (const Ref& left, const Ref<U, C>& right)
	{
		return left.Get () == right.Get ();
	}
	friend bool operator== (const Ref& left, std::nullptr_t) { return left.IsNull (); }

private:
	template <class, class> friend class Ref;
	template <class To, class From, class D> friend Ref<To, D> DynamicCast (const Ref<From, D>& from);
	template <class U, class D, class... Args> friend Ref<U, D> MakeRef (Args&&... args);

	explicit Ref (std::shared_ptr<T> object) : object (std::move (object)) {}

	std::shared_ptr<T> object;
};

template <class T, class C = Counter, class... Args> Ref<T, C> MakeRef (Args&&... args)
{
	return Ref<T, C> (std::make_shared<T> (std::forward<Args> (args)...));
}

// The same object as a To, or an empty reference when it is not one.
template <class To, class From, class C> Ref<To, C> DynamicCast (const Ref<From, C>& from)
{
	return Ref<To, C> (std::dynamic_pointer_cast<To> (from.object));
}

}
