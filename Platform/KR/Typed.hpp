#pragma once

#include "KR/Assert.hpp"

#include <compare>
#include <cstddef>
#include <functional>
#include <utility>

namespace KR::TypedImpl {

// The checks a typed value must pass, each a type with `static bool Holds (const T&)`.
// With no checks every value of T is valid.
template <class T, class... Checks> struct Constraint {
	static bool Holds (const T& value) { return (Checks::Holds (value) && ...); }
};

// A value of T wrapped in a type of its own, so that values with different tags
// (entry and group identifiers, say) cannot be mixed up. Compared by value.
template <class T, class Tag, class Constraints> class Typed final {
public:
	Typed () = default;
	explicit Typed (const T& value) : value (value) { KR_PRECOND (Constraints::Holds (this->value)); }

	const T& GetValue () const { return value; }

	friend bool operator== (const Typed&, const Typed&) = default;
	friend auto operator<=> (const Typed&, const Typed&) = default;

private:
	T value {};
};

}

template <class T, class Tag, class Constraints> struct std::hash<KR::TypedImpl::Typed<T, Tag, Constraints>> {
	std::size_t operator() (const KR::TypedImpl::Typed<T, Tag, Constraints>& typed) const noexcept
	{
		return std::hash<T> () (typed.GetValue ());
	}
};
