#pragma once

#include "KR/UniString.hpp"
#include "WB/Base.hpp"

#include <functional>
#include <utility>

namespace WB {

// A host function the page can call: one script value in (empty, a value, or an array of the
// call's arguments), one out (an empty reference is no result).
class Function final : public Base {
public:
	static constexpr Kind StaticKind = Kind::Function;
	static constexpr const char* ClassName = "a function";

	using Callback = std::function<KR::Ref<Base> (KR::Ref<Base>)>;

	Function (const KR::UniString& name, Callback callback);

	// A function that calls the member function on the object, which must outlive it.
	template <class Object, class Method>
	static KR::Ref<Function> Bind (const KR::UniString& name, Object& object, Method method)
	{
		return KR::MakeRef<Function> (
			name, [&object, method] (KR::Ref<Base> argument) { return (object.*method) (std::move (argument)); });
	}

	const KR::UniString& GetName () const { return name; }
	// Throws what the callback throws.
	KR::Ref<Base> Call (KR::Ref<Base> argument) const;

private:
	KR::UniString name;
	Callback callback;
};

}
