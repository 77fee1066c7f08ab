#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace KR {

template <class Signature> class FunctionRef;

// A non-owning reference to a callable, valid while the callable lives (typically one call).
template <class R, class... Args> class FunctionRef<R (Args...)> final {
public:
	template <class F>
	requires (!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
		// NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the constraint above keeps FunctionRef out
		FunctionRef (F&& callable)
	noexcept :
		object (const_cast<void*> (static_cast<const void*> (std::addressof (callable)))),
		call ([] (void* target, Args... args) -> R {
			return std::invoke (*static_cast<std::remove_reference_t<F>*> (target), std::forward<Args> (args)...);
		})
	{
	}

	R operator() (Args... args) const { return call (object, std::forward<Args> (args)...); }

private:
	void* object;
	R (*call) (void*, Args...);
};

}
