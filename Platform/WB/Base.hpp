#pragma once

#include "KR/Exceptions.hpp"
#include "KR/Ref.hpp"

#include <string>

namespace WB {

// Root of the script-bridge values that travel between the page's scripts and the host.
class Base {
public:
	// What a value is, so that a reference can be read as its class without a dynamic cast.
	enum class Kind {
		Value,
		Array,
		Object,
		Function
	};

	Base (const Base&) = default;
	Base& operator= (const Base&) = default;
	virtual ~Base ();

	Kind GetKind () const { return kind; }

protected:
	explicit Base (Kind kind) : kind (kind) {}

private:
	Kind kind;
};

// Whether the reference holds a T (false for an empty reference).
template <class T> bool Is (const KR::Ref<Base>& value)
{
	return value.Get () != nullptr && value.Get ()->GetKind () == T::StaticKind;
}

// The referenced value as a T. An empty reference throws KR::NullReferenceException
// ("Null reference."), a value of another class KR::IllegalReferenceException.
template <class T> T& As (const KR::Ref<Base>& value)
{
	Base& base = *value;
	if (base.GetKind () != T::StaticKind)
		throw KR::IllegalReferenceException (std::string ("The script value is not ") + T::ClassName + ".");
	return static_cast<T&> (base);
}

}
