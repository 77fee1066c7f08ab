/*
 * Wraps a host callback as a script value; calling one without a callback throws a null-reference
 * error.
 */
#include "WB/Function.hpp"

#include <utility>

namespace WB {

Function::Function (const KR::UniString& name, Callback callback) :
	Base (StaticKind), name (name), callback (std::move (callback))
{
}

KR::Ref<Base> Function::Call (KR::Ref<Base> argument) const
{
	if (!callback)
		throw KR::NullReferenceException ();
	return callback (std::move (argument));
}

}
