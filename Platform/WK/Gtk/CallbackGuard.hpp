#pragma once

// Callers of the backend still written against WK::Gtk's names reach the one guard here;
// new code uses KR_GUARDED from KR/CallbackGuard.hpp.
#include "KR/CallbackGuard.hpp"

namespace WK::Gtk {

template <class Body, class... Fallback>
std::invoke_result_t<Body> Guarded (const char* where, Body&& body, Fallback&&... fallback)
{
	return KR_GUARDED (where, std::forward<Body> (body), std::forward<Fallback> (fallback)...);
}

template <class Body> void GuardedVoid (const char* where, Body&& body)
{
	KR_GUARDED (where, std::forward<Body> (body));
}

}
